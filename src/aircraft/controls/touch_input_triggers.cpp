/*
 * Turns touches on on-screen controls into calls on the shared aircraft input handler, one for a
 * double tap and one for a drag.
 */
#include "aircraft/controls/touch_input_triggers.h"

#include "aircraft/controls/aircraft_input_handler.h"
#include "engine/render/screen.h"

void AfterburnerTouchInputTrigger::Describe(engine::TypeBuilder<AfterburnerTouchInputTrigger>& type) {
    type.Base<OnScreenControl>().Field("onDoubleTap", &AfterburnerTouchInputTrigger::onDoubleTap);
}

void AfterburnerTouchInputTrigger::OnPointerUp(const engine::PointerEvent& /*event*/) {
    const float now = engine::Clock::Now();
    // Recorded before the other checks, so each release counts as the start of the next pair.
    // Releases at 10.0 and 10.2 are 0.2 apart, under the limit of 0.25, and pass.
    const std::optional<float> previous = std::exchange(m_startTime, now);
    const auto handler = AircraftInputHandler::Instance();
    if (handler && handler->afterburnerAction->enabled() && previous && now - *previous < m_delay) {
        handler->OnAfterburner();
        onDoubleTap.Invoke();
    }
}

void ThrottleKnobTouchInputTrigger::Describe(engine::TypeBuilder<ThrottleKnobTouchInputTrigger>& type) {
    type.Base<OnScreenControl>().Field("canvasRoot", &ThrottleKnobTouchInputTrigger::canvasRoot);
}

void ThrottleKnobTouchInputTrigger::OnDrag(const engine::PointerEvent& event) {
    if (const auto handler = AircraftInputHandler::Instance(); handler && handler->throttleSetAction->enabled()) {
        const float screenHeight = engine::Screen::height();
        // With a canvas height of 1080, a screen height of 2160 and a drag of 216, this gives 0.5
        // * 216 / 2160 = 0.05.
        handler->OnThrottleKnob(canvasRoot->rect().height() / screenHeight * event.delta.y / screenHeight);
    }
}
