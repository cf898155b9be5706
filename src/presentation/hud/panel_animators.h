#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/damage/damage_providers.h"
#include "aircraft/flight/aircraft_view.h"
#include "aircraft/flight/flight_providers.h"

namespace VorunGames::UI {

/// Tells the animator on its node, by triggers, what the aircraft's gun does.
class UIGunAnimatorController final : public Controls::AbstractControlTargetHandler {
public:
    static constexpr std::string_view STANDBY = "Standby";
    static constexpr std::string_view ACTIVE = "Active";
    static constexpr std::string_view READY = "Ready";
    static constexpr std::string_view RECHARGING = "Recharging";
    static constexpr std::string_view SHOW = "Show";

    static void Describe(engine::TypeBuilder<UIGunAnimatorController>& type);

    /// Answers a press that comes during the recharge.
    void ShowRecharging();

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnShooting(bool shooting) { Fire(shooting ? ACTIVE : STANDBY); }
    void OnRechargingStart() { Fire(RECHARGING); }
    void OnRechargingComplete() { Fire(READY); }
    void Fire(std::string_view trigger);

    engine::Ref<DamageModel::IShootingProvider> m_shootingProvider;
};

/// Tells the animator on its node, by triggers, what the flight model's throttle and the Afterburner do.
class UIThrottleAnimatorController final : public Controls::AbstractControlTargetHandler {
public:
    static constexpr std::string_view READY = "Ready";
    static constexpr std::string_view ACTIVE = "Active";
    static constexpr std::string_view COOLDOWN = "Cooldown";
    static constexpr std::string_view SHOW = "Show";

private:
    void OnLateFrame() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnActivate() { Fire(ACTIVE); }
    void OnCooldownStart() { Fire(COOLDOWN); }
    void OnCooldownComplete() { Fire(READY); }
    void Fire(std::string_view trigger);

    engine::Ref<Flight::IAfterburnerProvider> m_afterburnerProvider;
    engine::Ref<Flight::IThrottleProvider> m_throttleProvider;
    float m_currentThrottle = -1;
};

}  // namespace VorunGames::UI

/// Hands the AircraftView below it the throttle front end of whatever aircraft the hub on its node holds.
class ControlsTriggerExtension final : public VorunGames::Controls::AbstractControlTargetHandler {
    void OnCreated() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override {
        m_view->aircraft = target->Find<Aircraft>();
    }
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { m_view->aircraft = nullptr; }

    engine::Ref<AircraftView> m_view;
};
