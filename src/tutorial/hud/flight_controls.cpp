/*
 * Turns touches into flight commands. The reticle works in two directions: held, its place on the
 * canvas sets the aircraft's destination; let go, the destination sets its container's offset and
 * so moves the reticle. Hold switches between the two. The other components turn drags into
 * movement or throttle, and taps into the afterburner or a new target.
 */
#include "tutorial/hud/flight_controls.h"

#include "engine/render/screen.h"
#include "foundation/execution_order.h"
#include "presentation/hud/canvas_mapping.h"

using engine::Canvas;
using engine::PointerEvent;
using Reticle = UIAircraftFlightAligningController;
namespace UI = VorunGames::UI;

void Reticle::Describe(engine::TypeBuilder<Reticle>& type) {
    type.ExecutionOrder(VorunGames::Order::kBeforeAnchors)
        .Field("aircraft", &Reticle::aircraft)
        .Field("mode", &Reticle::mode)
        .Method("OnPointerDown", &Reticle::OnPointerDown)
        .Method("OnPointerUp", &Reticle::OnPointerUp)
        .Method("LevelOff", &Reticle::LevelOff);
}

void Reticle::OnCreated() {
    m_animation = Find<engine::Animator>();
    m_container = Find<UIScreenSpaceTransformAnchorContainer>();
    m_canvas = FindInParents<Canvas>();
    m_aircraftFlight = aircraft->Find<AircraftFlight>();
    m_aircraftNavigation = aircraft->Find<Navigation>();
    m_autoTarget = aircraft->Find<AutoTarget>();
    m_gSense = aircraft->Find<PilotGSense>();
}

engine::Routine Reticle::LetGoNextFrame() {
    // The mode is push by default, so without the release after this wait an untouched reticle
    // would go on steering from wherever it lies.
    co_yield engine::NextFrame();
    Hold(false);
}

void Reticle::Hold(bool held) {
    mode = held ? AligningControllerMode::push : AligningControllerMode::track;
    // While held, the container must be off, or it would pull the reticle back over its world
    // point against the finger.
    m_container->SetEnabled(!held);
    m_autoTarget->block = held;
    m_animation->SetTrigger(held ? "Radar" : "Aligning");
}

void Reticle::LevelOff() {
    // Only the yaw is kept. From a dive on heading 90 this gives a point far out on heading 90 at
    // the aircraft's present height.
    const engine::Vec3 heading = engine::Euler({0, aircraft->eulerAngles().y, 0}) * engine::kForward;
    m_aircraftFlight->destination = aircraft->position() + heading * kDirectionDistance;
}

void Reticle::OnLateFrame() {
    // An unconscious pilot loses the reticle even under a finger, and this is checked before any
    // steering. Once he wakes, it takes a new press to steer again.
    if (!m_gSense->inConscience) {
        Hold(false);
        m_aircraftFlight->FlyStraightOn();
        return;
    }
    if (mode == AligningControllerMode::push) {
        // The direction is taken from the camera but laid off from the aircraft. At such a
        // distance the gap between the two makes no visible difference.
        const engine::Vec3 direction =
            UI::DirectionThrough(*m_canvas->camera(), m_canvas->rect(), node().localPosition());
        m_aircraftFlight->destination = aircraft->position() + direction * kDirectionDistance;
    } else {
        // The container's anchor is this very node.
        m_container->offset = m_aircraftFlight->destination - node().position();
    }
    m_animation->SetBool("Show", !m_aircraftNavigation->target);
}

void UIDraggableContainer::Describe(engine::TypeBuilder<UIDraggableContainer>& type) {
    type.Field("sensivity", &UIDraggableContainer::sensivity)
        .Field("clampPositionByRectBorders", &UIDraggableContainer::clampPositionByRectBorders)
        .Method("OnDrag", &UIDraggableContainer::OnDrag);
}

void UIDraggableContainer::OnDrag(const PointerEvent& event) {
    const engine::Rect canvas = FindInParents<Canvas>()->rect();
    node().SetLocalPosition(
        {UI::Dragged(canvas, node().localPosition(), event.delta * sensivity, clampPositionByRectBorders), 0});
}

void UIThrottleController::Describe(engine::TypeBuilder<UIThrottleController>& type) {
    type.Field("minActivationPx", &UIThrottleController::minActivationPx)
        .Field("flight", &UIThrottleController::flight)
        .Field("controlType", &UIThrottleController::controlType)
        .Field("sensivity", &UIThrottleController::sensivity)
        .Field("min", &UIThrottleController::min)
        .Field("max", &UIThrottleController::max)
        .Field("blockAfterburner", &UIThrottleController::blockAfterburner)
        .Method("OnDrag", &UIThrottleController::OnDrag)
        .Method("OnPointerClick", &UIThrottleController::OnPointerClick);
}

void UIThrottleController::OnDrag(const PointerEvent& event) {
    const engine::Vec2 stroke =
        UI::ToCanvasUnits(FindInParents<Canvas>()->rect(), event.delta) / engine::Screen::size();
    const float change = sensivity * (controlType == ControlType::vertical ? stroke.y : stroke.x);
    // The change adds to the present throttle. With the default limits, +0.25 takes 0.5 to 0.75
    // but 0.9 only to 1, and no drag goes below 0.3.
    flight->throttle = engine::Clamp(flight->throttle + change, min, max);
}

void UIThrottleController::OnPointerClick(const PointerEvent& event) {
    // Only the distance between press and release counts, so a finger that strays and comes back
    // still taps. At the default, exactly 10 pixels is already too far.
    if (IsTap(event, minActivationPx) && !blockAfterburner) {
        flight->Afterburner();
    }
}

engine::Routine UIThrottleController::Process() {
    // Flips the lock instead of setting it, so what the step does depends on the state it finds,
    // and running it twice restores that state.
    blockAfterburner = !blockAfterburner;
    co_yield engine::NextFrame();
}

// This component implements no pointer interface, so its click handler is published by name for
// the event trigger to call.
void UIAutoTarget::Describe(engine::TypeBuilder<UIAutoTarget>& type) {
    type.Field("minActivationPx", &UIAutoTarget::minActivationPx)
        .Field("autoTarget", &UIAutoTarget::autoTarget)
        .Method("OnPointerClick", &UIAutoTarget::OnPointerClick);
}

void UIAutoTarget::OnPointerClick(const PointerEvent& event) {
    if (IsTap(event, minActivationPx)) {
        autoTarget->UpdateTarget();
    }
}
