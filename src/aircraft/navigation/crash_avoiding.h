#pragma once

#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/abstract_automation.h"
#include "aircraft/navigation/navigation_providers.h"
#include "engine/physics/rigidbody.h"

namespace VorunGames::Navigation {

/// Pushes the destination aside, a reaction after a danger appears, and lets it back when the danger has passed.
class AbstractCrashAvoiding : public Utils::AbstractReaction, public Pool::IPoolElement {
public:
    void OnLifecycleBegin() override { m_destinationProvider = FindInParents<IDestinationProvider>(); }

protected:
    void OnFrame() override;
    void OnDisabled() override;
    void OnReaction(float /*delay*/) override { m_destinationProvider->SetDestinationOffset(Escape()); }

    virtual bool InDanger() const = 0;
    virtual engine::Vec3 Escape() const = 0;

private:
    engine::Ref<IDestinationProvider> m_destinationProvider;
};

/// Climbs when the aircraft is too low.
class AutoAltitudeCrashAvoiding final : public AbstractCrashAvoiding, public Controls::IAutomationProvider {
public:
    float altitudeThreshold = 1000;

    static void Describe(engine::TypeBuilder<AutoAltitudeCrashAvoiding>& type);

    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

private:
    bool InDanger() const override { return node().position().y < altitudeThreshold; }
    engine::Vec3 Escape() const override { return engine::kUp * 1'000'000.0F; }
};

/// Pulls up when the aircraft is about to ram its target. It also guards the player.
class AutoTargetCrashAvoiding final : public AbstractCrashAvoiding {
public:
    float timeThreshold = 1;

    static void Describe(engine::TypeBuilder<AutoTargetCrashAvoiding>& type);

    void OnLifecycleBegin() override;
    void OnDefaults() override { OnTarget(m_targetProvider->Current()); }
    void OnLifecycleComplete() override;

private:
    bool InDanger() const override;
    engine::Vec3 Escape() const override { return node().up() * 1000.0F; }
    void OnTarget(const engine::Ref<engine::Node>& target);

    engine::Ref<ITargetProvider> m_targetProvider;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<engine::Rigidbody> m_targetRigidbody;
};

}  // namespace VorunGames::Navigation
