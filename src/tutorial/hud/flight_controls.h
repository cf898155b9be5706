#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/pointer.h"
#include "local/flight/aircraft_flight.h"
#include "local/flight/navigation.h"
#include "local/pilot/pilot_g_sense.h"
#include "local/reflexes/auto_target.h"
#include "tutorial/hud/anchor_container.h"

/// Whether the finger is less than that many pixels from where it came down.
inline bool IsTap(const engine::PointerEvent& event, float pixels) {
    return glm::distance(event.pressPosition, event.position) < pixels;
}

/// The steering reticle. Held, it steers the aircraft; let go, it shows where the aircraft is being steered.
class UIAircraftFlightAligningController final : public engine::Component, public engine::IPressHandler {
public:
    enum class AligningControllerMode { push, track };
    friend auto EnumNames(AligningControllerMode /*mode*/) { return std::array{"push", "track"}; }

    engine::Ref<engine::Node> aircraft;
    AligningControllerMode mode = AligningControllerMode::push;

    static void Describe(engine::TypeBuilder<UIAircraftFlightAligningController>& type);

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { Hold(true); }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { Hold(false); }
    /// Steers for the horizon ahead, so that a chase that ends in a dive does not end in the ground.
    void LevelOff();

private:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(LetGoNextFrame()); }
    void OnLateFrame() override;
    engine::Routine LetGoNextFrame();
    void Hold(bool held);

    engine::Ref<AircraftFlight> m_aircraftFlight;
    engine::Ref<Navigation> m_aircraftNavigation;
    engine::Ref<AutoTarget> m_autoTarget;
    engine::Ref<PilotGSense> m_gSense;
    engine::Ref<engine::Animator> m_animation;
    engine::Ref<UIScreenSpaceTransformAnchorContainer> m_container;
    engine::Ref<engine::Canvas> m_canvas;
};

/// Moves its element with the finger.
class UIDraggableContainer final : public engine::Component, public engine::IDragHandler {
public:
    float sensivity = 1;
    bool clampPositionByRectBorders = false;

    static void Describe(engine::TypeBuilder<UIDraggableContainer>& type);

    void OnDrag(const engine::PointerEvent& event) override;
};

/// The throttle strip: a drag sets the throttle, and a tap lights the afterburner. As a step it locks or unlocks the
/// tap.
class UIThrottleController final : public engine::Component,
                                   public engine::Step,
                                   public engine::IDragHandler,
                                   public engine::IPressHandler {
public:
    enum class ControlType { vertical, horizont };
    friend auto EnumNames(ControlType /*type*/) { return std::array{"vertical", "horizont"}; }

    float minActivationPx = 10;
    engine::Ref<AircraftFlight> flight;
    ControlType controlType = ControlType::vertical;
    float sensivity = 1;
    float min = 0.3F;
    float max = 1;
    bool blockAfterburner = false;

    static void Describe(engine::TypeBuilder<UIThrottleController>& type);

    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void OnStarted() override { flight->throttle = max; }
    engine::Routine Process() override;
};

/// Takes the nearest enemy as the target on a tap, which an event trigger hands it.
class UIAutoTarget final : public engine::Component {
public:
    float minActivationPx = 10;
    engine::Ref<AutoTarget> autoTarget;

    static void Describe(engine::TypeBuilder<UIAutoTarget>& type);

    void OnPointerClick(const engine::PointerEvent& event);
};
