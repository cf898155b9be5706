/*
 * Shows, hides and places the aiming symbols for the aircraft under control. Taking on an aircraft
 * looks up its navigation providers and subscribes Refresh to three of their events. Refresh
 * decides whether the symbol shows, and OnFrame hands aircraft and target to the Track of the
 * subclass, which moves the symbol or feeds its gauge.
 */
#include "presentation/hud/aim_overlays.h"

#include "engine/animation/animator.h"
#include "foundation/execution_order.h"
#include "presentation/hud/canvas_mapping.h"
#include "presentation/hud/ui_radial_progressbar.h"
#include "presentation/hud/ui_screen_space_anchor.h"

namespace VorunGames::UI {

using engine::Node;
using engine::Ref;

void AbstractAimOverlay::OnControlTargetSet(const Ref<Node>& target) {
    m_controlTarget = target;
    m_destinationProvider = target->FindInChildren<Navigation::IDestinationProvider>();
    m_targetProvider = target->FindInChildren<Navigation::ITargetProvider>();
    m_distanceProvider = target->FindInChildren<Navigation::IDistanceProvider>();
    m_aligningProvider = target->FindInChildren<Navigation::IAligningProvider>();
    m_targetProvider->onTarget().AddListener(engine::Bind(this, &AbstractAimOverlay::Refresh));
    m_distanceProvider->onDistance().AddListener(engine::Bind(this, &AbstractAimOverlay::Refresh));
    m_aligningProvider->onAlign().AddListener(engine::Bind(this, &AbstractAimOverlay::Refresh));
    // The events tell only of changes, so the present state has to be read once here.
    Refresh();
}

void AbstractAimOverlay::OnControlTargetBreak(const Ref<Node>& target) {
    // The aircraft may be gone already, and then there is nothing to unsubscribe from.
    if (target) {
        m_targetProvider->onTarget().RemoveListener(engine::Bind(this, &AbstractAimOverlay::Refresh));
        m_distanceProvider->onDistance().RemoveListener(engine::Bind(this, &AbstractAimOverlay::Refresh));
        m_aligningProvider->onAlign().RemoveListener(engine::Bind(this, &AbstractAimOverlay::Refresh));
    }
    // Without this provider Target() is null, so the Refresh below hides the symbol and does not
    // ask the other providers. It must come after the listener is removed through it.
    m_targetProvider = nullptr;
    Refresh();
}

void AbstractAimOverlay::OnFrame() {
    if (const Ref<Node> target = Target()) {
        Track(*m_controlTarget, *target);
    } else {
        Show(false);
    }
}

void UIAimingPointController::Describe(engine::TypeBuilder<UIAimingPointController>& type) {
    type.ExecutionOrder(Order::kAfterAnchors).Field("aimContainer", &UIAimingPointController::aimContainer);
}

void UIAimingPointController::Track(const Node& aircraft, const Node& target) {
    Find<UIScreenSpaceAnchor>()->worldOffset = target.position() - aircraft.position() + steering().DestinationOffset();
}

void UIAimingPointController::OnLateFrame() {
    // Stretches and turns the element towards aimContainer. A span of (30, 40) gives a length of
    // 50 and a turn of about 53 - 90 = -37 degrees, as the element points up at rest.
    engine::RectTransform& line = *Find<engine::RectTransform>();
    const engine::Vec2 span = aimContainer->position() - line.position();
    line.size.y = glm::length(span);
    node().SetLocalRotation(Pointing(span));
}

void UIAimMarkerController::Track(const Node& aircraft, const Node& target) {
    const engine::Vec3 destination = steering().Destination();
    // With the aircraft at the origin facing (0, 0, 1), the destination at (30, 0, 40) and the
    // target at (0, 0, 40) without an offset, the miss is (-30, 0, 0) and the marker goes to (-30,
    // 0, 50). Once the nose points at the destination, the sum is (0, 0, 40), right on the target.
    const engine::Vec3 miss = target.position() + steering().DestinationOffset() - destination;
    Find<UIScreenSpaceAnchor>()->worldOffset =
        aircraft.forward() * glm::distance(destination, aircraft.position()) + miss;
}

void UIAimMarkerAnimatorController::Show(bool shown) {
    // The base call switches only this component, so the animator itself stays as it is and can
    // play the change.
    Find<engine::Animator>()->SetBool(SHOW, shown);
    AbstractAimOverlay::Show(shown);
}

void UIAimDistanceController::Track(const Node& aircraft, const Node& target) {
    Find<UIRadialProgressbar>()->SetValue(glm::distance(aircraft.position(), target.position()));
}

}  // namespace VorunGames::UI
