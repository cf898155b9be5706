/*
 * Fires the gun after a finger has rested on the button. OnPointerDown starts the Delay routine, a
 * drag that goes too far cancels it, and lifting the finger stops both the countdown and the
 * shooting. m_pulled records that this control activated the gun, so that it can be released under
 * a block or when the aircraft is lost.
 */
#include "presentation/hud/ui_gun_control.h"

#include "presentation/hud/canvas_mapping.h"

namespace VorunGames::UI {

using engine::Node;
using engine::PointerEvent;
using engine::Ref;

void UIGunControl::Describe(engine::TypeBuilder<UIGunControl>& type) {
    type.Field("delay", &UIGunControl::delay)
        .Field("activationTapSpot", &UIGunControl::activationTapSpot)
        .Method("OnPointerDown", &UIGunControl::OnPointerDown)
        .Method("OnDrag", &UIGunControl::OnDrag)
        .Method("OnPointerUp", &UIGunControl::OnPointerUp);
}

void UIGunControl::OnCreated() {
    AbstractTouchControl::OnCreated();
    // The wait is copied once, so a later change to delay has no effect on this control.
    m_wait = delay;
}

void UIGunControl::OnPointerDown(const PointerEvent& event) {
    if (m_shootingProvider && !block()) {
        m_lastTapPosition = event.position;
        // A second press restarts the countdown, so two never run side by side.
        StopAllRoutines();
        StartRoutine(Delay());
    }
}

engine::Routine UIGunControl::Delay() {
    co_yield engine::Seconds(m_wait);
    m_pulled = true;
    // Needs no null check, because OnControlTargetBreak stops the routine before it clears the
    // provider.
    m_shootingProvider->Activate();
}

void UIGunControl::OnDrag(const PointerEvent& event) {
    if (Answers() && TapDisplacement(canvasRect(), m_lastTapPosition, event.position) > activationTapSpot) {
        // This only ends a countdown. Once the gun fires the routine has finished, and moving the
        // finger does not stop the shooting.
        StopAllRoutines();
    }
}

void UIGunControl::OnPointerUp(const PointerEvent& /*event*/) {
    // Even under a block: a shot that went off after the finger had lifted would never be stopped.
    StopAllRoutines();
    if (m_shootingProvider && (m_pulled || Answers())) {
        m_pulled = false;
        m_shootingProvider->Deactivate();
    }
}

void UIGunControl::OnControlTargetSet(const Ref<Node>& target) {
    m_shootingProvider = target->FindInChildren<DamageModel::IShootingProvider>();
}

void UIGunControl::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    StopAllRoutines();
    // Only a trigger pulled here is released, and before the provider is dropped.
    if (std::exchange(m_pulled, false) && m_shootingProvider) {
        m_shootingProvider->Deactivate();
    }
    m_shootingProvider = nullptr;
}

}  // namespace VorunGames::UI
