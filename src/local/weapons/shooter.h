#pragma once

#include "local/weapons/particles_striking_element.h"

/// A gun's fire control: the trigger, the rate of fire and the magazine.
class Shooter final : public engine::Component {
public:
    enum class ShootingStatus { standby, active };
    enum class RechargingStatus { ready, recharging };

    int rate = 600;  ///< Rounds a minute.
    int ammo = 30;
    int current = 0;
    float recharging = 5;  ///< Seconds to refill an empty magazine; negative for never.
    ShootingStatus shootingStatus = ShootingStatus::standby;
    engine::Signal<ShootingStatus> onShootingStatus;
    RechargingStatus rechargingStatus = RechargingStatus::ready;
    engine::Signal<RechargingStatus> onRechargingStatus;
    engine::Signal<int> onShot;

    static void Describe(engine::TypeBuilder<Shooter>& type);

    /// Presses the trigger. A press during a recharge is forgotten.
    void Activate();
    void Disable() { m_activated = false; }

private:
    void OnCreated() override { m_strikingElement = Find<ParticlesStrikingElement>(); }
    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }

    engine::Routine Fire();
    engine::Routine Recharge();
    void FireDueRounds();
    void SetStatus(ShootingStatus status);
    void SetStatus(RechargingStatus status);

    engine::Ref<ParticlesStrikingElement> m_strikingElement;
    float m_accumulatedShootingTime = 0;
    bool m_activated = false;
};
