#pragma once

#include "engine/input/on_screen_control.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

// Both work on AircraftInputHandler::Instance, and do nothing while there is none, or while a blocker has switched
// its action off.

/// A double tap lights the afterburner.
class AfterburnerTouchInputTrigger final : public engine::OnScreenControl, public engine::IPressHandler {
public:
    /// Raised by each double tap that is passed on, for a lesson to hear.
    engine::Signal<> onDoubleTap;

    static void Describe(engine::TypeBuilder<AfterburnerTouchInputTrigger>& type);

    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    static constexpr float m_delay = 0.25F;

    std::optional<float> m_startTime;  ///< Of the last release.
};

/// A drag up or down turns the throttle knob.
class ThrottleKnobTouchInputTrigger final : public engine::OnScreenControl, public engine::IDragHandler {
public:
    engine::Ref<engine::RectTransform> canvasRoot;

    static void Describe(engine::TypeBuilder<ThrottleKnobTouchInputTrigger>& type);

    void OnDrag(const engine::PointerEvent& event) override;
};
