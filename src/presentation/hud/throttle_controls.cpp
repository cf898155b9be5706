/*
 * Turns drags into throttle changes and double presses into afterburner starts, acting straight on
 * the providers of the aircraft that the hub holds. Both controls ignore input while blocked or
 * without an aircraft.
 */
#include "presentation/hud/throttle_controls.h"

#include "engine/render/screen.h"
#include "presentation/hud/canvas_mapping.h"

namespace VorunGames::UI {

using engine::Node;
using engine::Ref;

void UIThrottleControl::Describe(engine::TypeBuilder<UIThrottleControl>& type) {
    type.Field("sensivity", &UIThrottleControl::sensivity)
        .Field("min", &UIThrottleControl::min)
        .Field("max", &UIThrottleControl::max)
        .Method("OnDrag", &UIThrottleControl::OnDrag);
}

void UIThrottleControl::OnDrag(const engine::PointerEvent& event) {
    // Testing the throttle provider is enough for the gun too, as both are set together.
    if (!m_throttleProvider || block() || m_shootingProvider->IsShooting()) {
        return;
    }
    // With a sensivity of 1 and a screen height of 1080, a drag of 270 canvas units adds 0.25, so
    // 0.5 becomes 0.75.
    const float change = ToCanvasUnits(canvasRect(), event.delta).y * sensivity / engine::Screen::height();
    m_throttleProvider->SetThrottle(engine::Clamp(m_throttleProvider->Throttle() + change, min, max));
}

void UIThrottleControl::OnControlTargetSet(const Ref<Node>& target) {
    m_shootingProvider = target->FindInChildren<DamageModel::IShootingProvider>();
    m_throttleProvider = target->FindInChildren<Flight::IThrottleProvider>();
    m_throttleProvider->SetThrottle(1);
}

void UIAfterburnerControl::Describe(engine::TypeBuilder<UIAfterburnerControl>& type) {
    type.Field("activationTapSpot", &UIAfterburnerControl::activationTapSpot)
        .Field("activationTapDelay", &UIAfterburnerControl::activationTapDelay)
        .Method("OnPointerDown", &UIAfterburnerControl::OnPointerDown);
}

void UIAfterburnerControl::OnPointerDown(const engine::PointerEvent& event) {
    if (!m_afterburnerProvider || block()) {
        return;
    }
    const float now = engine::Clock::Now();
    // With a delay of 0.1, a press at 10.00 lets one at 10.05 activate, while one at 10.15 only
    // opens a new window.
    if (now < m_tapActivationMaxTime &&
        TapDisplacement(canvasRect(), m_lastTapPosition, event.position) < activationTapSpot) {
        m_afterburnerProvider->Activate();
    }
    // Activating presses are recorded too, so a quick third press pairs with the second.
    m_tapActivationMaxTime = now + activationTapDelay;
    m_lastTapPosition = event.position;
}

void UIAfterburnerControl::OnControlTargetSet(const Ref<Node>& target) {
    m_afterburnerProvider = target->FindInChildren<Flight::IAfterburnerProvider>();
}

}  // namespace VorunGames::UI
