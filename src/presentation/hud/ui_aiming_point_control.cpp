/*
 * Turns a finger's drag into an offset on the aircraft's destination. The pointer handlers only
 * collect movement in m_delta; OnFrame converts it through the main camera into a world-space
 * offset. Refresh decides whether the control is enabled, and runs when a drag begins, when the
 * target changes and when the hub's aircraft is set or lost.
 */
#include "presentation/hud/ui_aiming_point_control.h"

#include "engine/render/camera.h"

namespace VorunGames::UI {

using engine::Node;
using engine::PointerEvent;
using engine::Ref;

void UIAimingPointControl::Describe(engine::TypeBuilder<UIAimingPointControl>& type) {
    type.Field("sensivity", &UIAimingPointControl::sensivity)
        .Method("OnBeginDrag", &UIAimingPointControl::OnBeginDrag)
        .Method("OnDrag", &UIAimingPointControl::OnDrag)
        .Method("OnEndDrag", &UIAimingPointControl::OnEndDrag);
}

void UIAimingPointControl::OnBeginDrag(const PointerEvent& /*event*/) {
    if (m_targetProvider && !block()) {
        m_onDrag = true;
        Refresh();
    }
}

// Movement under a block is dropped and not caught up later, while what was gathered before it
// stays in m_delta.
void UIAimingPointControl::OnDrag(const PointerEvent& event) {
    if (m_onDrag && !block()) {
        m_delta += event.delta * sensivity;
    }
}

// The control stays enabled here, so the next OnFrame works with a zero delta and takes the shift
// back.
void UIAimingPointControl::OnEndDrag(const PointerEvent& /*event*/) {
    m_onDrag = false;
    m_delta = {};
}

void UIAimingPointControl::OnFrame() {
    if (!m_targetProvider) {
        return;
    }
    const engine::View view = engine::Camera::Main()->view();
    const engine::Vec3 destination = m_destinationProvider->Destination();
    // With m_delta at (40, 0) the ray passes 40 pixels short of the destination in x. The offset
    // leads from that point back to the destination, and so along the drag.
    const engine::Vec3 direction = view.ScreenRay(engine::Vec2(view.WorldToScreen(destination)) - m_delta).direction;
    // A destination behind the camera projects mirrored, and the ray through it would lead the other way.
    const bool ahead = glm::dot(destination - view.position(), view.forward()) > 0;
    const engine::Vec3 unshifted = view.position() + direction * glm::distance(view.position(), destination);
    m_destinationProvider->SetDestinationOffset(ahead ? destination - unshifted : engine::Vec3());
}

void UIAimingPointControl::OnControlTargetSet(const Ref<Node>& target) {
    m_destinationProvider = target->FindInChildren<Navigation::IDestinationProvider>();
    m_targetProvider = target->FindInChildren<Navigation::ITargetProvider>();
    // The listener hears of later changes; the direct Refresh covers a target that is already
    // there.
    m_targetProvider->onTarget().AddListener(engine::Bind(this, &UIAimingPointControl::Refresh));
    Refresh();
}

void UIAimingPointControl::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    if (m_targetProvider) {
        m_targetProvider->onTarget().RemoveListener(engine::Bind(this, &UIAimingPointControl::Refresh));
    }
    // Cleared before Refresh, which then finds no provider and disables the control.
    m_targetProvider = nullptr;
    ClearOffset();
    Refresh();
}

void UIAimingPointControl::ClearOffset() {
    if (m_destinationProvider) {
        m_destinationProvider->SetDestinationOffset({});
    }
}

}  // namespace VorunGames::UI
