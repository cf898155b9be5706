/*
 * Declares a gun whose state is a round count, a firing flag and a trigger flag, driven by
 * Activate, Deactivate and the frame update. Listeners can follow single shots, the start and stop
 * of fire, and the recharge. OnLifecycleBegin has to find the action provider before the first
 * change of firing state, because SetShooting calls it.
 */
#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/prelude.h"
#include "foundation/events/vorun_timer.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::DamageModel {

/// A gun's trigger, rate of fire, magazine and recharge. A replica fires without spending or recharging.
class Shooter final : public engine::Component,
                      public IShotProvider,
                      public IShootingProvider,
                      public Pool::IPoolElement,
                      public Netplay::FakeModeFlag {
public:
    // 600 makes one shot every 0.1 s. At 0 the interval is infinite and no shot falls due.
    int rate = 600;  ///< Shots a minute.
    // Both the size of the magazine and the count that a recharge restores.
    int ammo = 30;
    float rechargingDuration = 5;
    Utils::VorunTimer recharging;

    static void Describe(engine::TypeBuilder<Shooter>& type);

    Utils::VorunEvent<int>& onShot() override { return m_onShot; }
    int Ammo() const override { return ammo; }
    int Current() const override { return m_current; }
    // Not checked against `ammo`. Setting 0 on a firing gun that isn't a replica makes the next
    // OnFrame stop it and start the recharge.
    void SetCurrent(int current) { m_current = current; }

    Utils::VorunEvent<bool>& onShooting() override { return m_onShooting; }
    Utils::VorunEvent<float>& onRechargingStart() override { return recharging.onStart; }
    // Not the timer's own event: this one is raised after the magazine is refilled and firing has
    // resumed.
    Utils::VorunEvent<float>& onRechargingComplete() override { return m_onRechargingComplete; }
    bool IsShooting() const override { return m_isShooting; }
    bool IsRecharging() const override { return recharging.IsRunning(); }

    void Activate() override;
    void Deactivate() override;

    void OnDeploy() override;
    void OnLifecycleBegin() override { m_actionProvider = FindInParents<IActionProvider>(); }
    void OnDefaults() override;

private:
    void OnFrame() override;
    void OnRecharged(float duration);
    void SetShooting(bool shooting);

    Utils::VorunEvent<int> m_onShot;
    Utils::VorunEvent<bool> m_onShooting;
    Utils::VorunEvent<float> m_onRechargingComplete;
    engine::Ref<IActionProvider> m_actionProvider;
    int m_current = 0;
    // Stays set when the magazine runs dry, which is how OnRecharged knows to go on firing.
    bool m_shootingTrigger = false;
    bool m_isShooting = false;
    // Seconds not yet turned into shots. What is left of an interval carries over to the next
    // frame, so the rate doesn't hang on the frame rate.
    float m_accumulatedShootingTime = 0;
    float m_stopShootingTimeStamp = 0;
};

}  // namespace VorunGames::DamageModel
