/*
 * Declares a boost whose state lives wholly in its two timers, so IsActive and IsCooldown simply
 * ask them. The throttle itself belongs to a provider found above this component at the start of
 * each life, and must be there before the first Activate.
 */
#pragma once

#include "aircraft/flight/flight_providers.h"
#include "engine/prelude.h"
#include "foundation/events/vorun_timer.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Flight {

/// A timed boost of the throttle, and then a cooldown. Whoever sets another throttle ends the boost.
class Afterburner final : public engine::Component, public IAfterburnerProvider, public Pool::IPoolElement {
public:
    // The throttle during a boost, and also the mark by which OnFrame tells that nobody has
    // changed it since.
    float power = 1.3F;
    float duration = 3;
    float cooldown = 5;
    Utils::VorunTimer activationTimer;
    Utils::VorunTimer cooldownTimer;

    static void Describe(engine::TypeBuilder<Afterburner>& type);

    Utils::VorunEvent<float>& onActivate() override { return m_onActivate; }
    // Raised once the throttle is settled but before the cooldown starts, so a listener here
    // doesn't yet see IsCooldown for this boost.
    Utils::VorunEvent<float>& onComplete() override { return m_onComplete; }
    // The cooldown changes nothing else when it starts or ends, so its timer's events are handed
    // out as they are.
    Utils::VorunEvent<float>& onCooldownStart() override { return cooldownTimer.onStart; }
    Utils::VorunEvent<float>& onCooldownComplete() override { return cooldownTimer.onComplete; }

    void Activate() override;
    bool IsActive() const override { return activationTimer.IsRunning(); }
    bool IsCooldown() const override { return cooldownTimer.IsRunning(); }

    void OnDeploy() override;
    void OnLifecycleBegin() override { m_throttleProvider = FindInParents<IThrottleProvider>(); }
    void OnDefaults() override;

private:
    void OnFrame() override;
    void OnBoostStart(float seconds);
    void OnBoostComplete(float seconds);

    Utils::VorunEvent<float> m_onActivate;
    Utils::VorunEvent<float> m_onComplete;
    engine::Ref<IThrottleProvider> m_throttleProvider;
};

}  // namespace VorunGames::Flight
