/*
 * Connects the input actions to the handler's methods, and turns a held stick into steady knob
 * movement. A throttle change only stores a rate, which OnFrame applies; the knob action moves the
 * knob at once.
 */
#include "aircraft/controls/aircraft_input_handler.h"

void AircraftInputHandler::OnCreated() {
    m_input = std::make_unique<PlayerInput>();
    throttleChangeAction = m_input->Aircraft().ThrottleChange();
    throttleSetAction = m_input->Aircraft().ThrottleKnob();
    afterburnerAction = m_input->Aircraft().Afterburner();
    throttleChangeAction->performed.AddListener(engine::Bind(this, &AircraftInputHandler::OnThrottleChange));
    throttleChangeAction->cancelled.AddListener(engine::Bind(this, &AircraftInputHandler::OnThrottleChangeEnd));
    throttleSetAction->performed.AddListener(engine::Bind(this, &AircraftInputHandler::OnThrottleKnob));
    afterburnerAction->performed.AddListener(engine::Bind(this, &AircraftInputHandler::OnAfterburner));
    m_aircraft = Find<Aircraft>();
}

void AircraftInputHandler::OnFrame() {
    if (m_knob != 0) {
        // Scaled by the frame's length, so the speed does not depend on the frame rate: a rate of
        // 0.5 over 0.1 seconds adds 0.05.
        OnThrottleKnob(m_knob * engine::Clock::Delta());
    }
}
