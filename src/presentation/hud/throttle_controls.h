#pragma once

#include "aircraft/damage/damage_providers.h"
#include "aircraft/flight/flight_providers.h"
#include "presentation/hud/abstract_touch_control.h"

// These two work the flight model itself, so they serve only an aircraft without the throttle front end, `Aircraft`.
namespace VorunGames::UI {

/// The throttle strip. It rests while the gun fires, since that finger is then busy with the aim.
class UIThrottleControl final : public AbstractTouchControl, public engine::IDragHandler {
public:
    float sensivity = 1;
    float min = 0.3F;
    float max = 1;

    static void Describe(engine::TypeBuilder<UIThrottleControl>& type);

    void OnDrag(const engine::PointerEvent& event) override;

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { m_throttleProvider = nullptr; }

    engine::Ref<Flight::IThrottleProvider> m_throttleProvider;
    engine::Ref<DamageModel::IShootingProvider> m_shootingProvider;
};

/// Two quick presses on the same spot light the afterburner.
class UIAfterburnerControl final : public AbstractTouchControl {
public:
    float activationTapSpot = 0.01F;
    float activationTapDelay = 0.1F;

    static void Describe(engine::TypeBuilder<UIAfterburnerControl>& type);

    void OnPointerDown(const engine::PointerEvent& event);

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { m_afterburnerProvider = nullptr; }

    engine::Ref<Flight::IAfterburnerProvider> m_afterburnerProvider;
    float m_tapActivationMaxTime = 0;
    engine::Vec2 m_lastTapPosition;
};

}  // namespace VorunGames::UI
