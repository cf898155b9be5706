/*
 * Links the reticle and the aircraft's destination in both directions. While held, the reticle's
 * place on the canvas sets the destination; when released, the destination sets the reticle's
 * place. Hold switches between the two and OnLateFrame carries out the current one. OnTarget hides
 * the reticle and turns aiming on when the aircraft has a target, and does the reverse when it has
 * none. UIDraggableContainer separately moves its own node by the pointer's movement.
 */
#include "presentation/hud/ui_direction_control.h"

#include "foundation/execution_order.h"
#include "presentation/hud/canvas_mapping.h"

namespace VorunGames::UI {

using engine::Node;
using engine::Ref;

void UIDirectionControl::Describe(engine::TypeBuilder<UIDirectionControl>& type) {
    type.ExecutionOrder(Order::kBeforeAnchors)
        .Method("OnPointerDown", &UIDirectionControl::OnPointerDown)
        .Method("OnPointerUp", &UIDirectionControl::OnPointerUp);
}

void UIDirectionControl::OnPointerDown() {
    if (m_controlTarget && !block()) {
        Hold(true);
    }
}

void UIDirectionControl::OnPointerUp() {
    // A release counts even under a block if the reticle was held; otherwise it would go on
    // steering after the finger had lifted.
    if (m_controlTarget && (!block() || m_underCotrol)) {
        Hold(false);
    }
}

void UIDirectionControl::Hold(bool held) {
    m_underCotrol = held;
    m_animator->SetBool(SELECTION, held);
    m_animator->SetBool(ALIGNING, !held);
}

void UIDirectionControl::OnCreated() {
    // Hold and OnTarget use m_animator unchecked, so it is looked up before the base class's
    // OnCreated runs.
    m_animator = FindInParents<engine::Animator>();
    m_worldToScreenProvider = FindInParents<IWorldToScreenProvider>();
    AbstractTouchControl::OnCreated();
}

void UIDirectionControl::OnLateFrame() {
    if (!m_controlTarget) {
        return;
    }
    if (m_underCotrol) {
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Vec3 direction = DirectionThrough(camera, canvasRect(), node().localPosition());
        // Only the direction matters: the point lies 1,000,000 units from the camera along the ray
        // through the reticle.
        m_destinationProvider->SetDestination(camera.node().position() + direction * kFarAway);
    } else {
        m_worldToScreenProvider->SetWorldPosition(m_destinationProvider->Destination());
    }
}

void UIDirectionControl::OnControlTargetSet(const Ref<Node>& target) {
    Hold(false);
    // Must be set before the call to OnTarget below, which returns at once without a control
    // target.
    m_controlTarget = target;
    m_destinationProvider = target->FindInChildren<Navigation::IDestinationProvider>();
    m_aiming = target->FindInChildren<Navigation::IAimingProvider>();
    m_targetProvider = target->FindInChildren<Navigation::ITargetProvider>();
    m_targetProvider->onTarget().AddListener(engine::Bind(this, &UIDirectionControl::OnTarget));
    OnTarget(m_targetProvider->Current());
    SetEnabled(true);
}

void UIDirectionControl::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    Hold(false);
    // The exchange makes a second break skip this block, so the listener is removed and aiming
    // turned back on once for each aircraft.
    if (std::exchange(m_controlTarget, nullptr)) {
        m_targetProvider->onTarget().RemoveListener(engine::Bind(this, &UIDirectionControl::OnTarget));
        m_aiming->SetEnabled(true);
    }
    m_animator->SetBool(SHOW, false);
    SetEnabled(false);
}

void UIDirectionControl::OnTarget(const Ref<Node>& target) {
    if (!m_controlTarget) {
        return;
    }
    m_aiming->SetEnabled(static_cast<bool>(target));
    if (!m_targetProvider->Current()) {
        // With the target gone, the destination moves far ahead along the aircraft's present
        // heading, so it does not stay where the target was.
        m_destinationProvider->SetDestination(m_controlTarget->position() + m_controlTarget->forward() * kFarAway);
    }
    m_animator->SetBool(SHOW, !target);
}

void UIDraggableContainer::Describe(engine::TypeBuilder<UIDraggableContainer>& type) {
    type.Field("sensivity", &UIDraggableContainer::sensivity)
        .Field("clampPositionByRectBorders", &UIDraggableContainer::clampPositionByRectBorders)
        .Method("OnDrag", &UIDraggableContainer::OnDrag);
}

void UIDraggableContainer::OnDrag(const engine::PointerEvent& event) {
    const engine::Rect canvas = FindInParents<engine::Canvas>()->root().rect();
    // The new position replaces the old one entirely, with z set to 0.
    node().SetLocalPosition(
        {Dragged(canvas, node().localPosition(), event.delta * sensivity, clampPositionByRectBorders), 0});
}

}  // namespace VorunGames::UI
