#pragma once

#include "aircraft/controls/player_input.h"
#include "aircraft/flight/aircraft.h"
#include "foundation/execution_order.h"

/// Feeds the Aircraft on its node from the gamepad, the wheel and the on-screen triggers.
class AircraftInputHandler final : public engine::Component {
public:
    engine::Ref<engine::InputAction> throttleChangeAction;
    engine::Ref<engine::InputAction> throttleSetAction;
    engine::Ref<engine::InputAction> afterburnerAction;

    static void Describe(engine::TypeBuilder<AircraftInputHandler>& type) {
        type.ExecutionOrder(VorunGames::Order::kInput);
    }

    /// The one that started last.
    static engine::Ref<AircraftInputHandler> Instance() { return s_instance; }

    void OnThrottleKnob(float delta) { m_aircraft->SetKnob(m_aircraft->Knob() + delta); }
    void OnAfterburner() { m_aircraft->ActivateAfterburner(); }

private:
    void OnCreated() override;
    void OnStarted() override { s_instance = this; }
    void OnEnabled() override { m_input->Aircraft().Enable(); }
    void OnDisabled() override { m_input->Aircraft().Disable(); }
    void OnFrame() override;

    void OnThrottleChange(float rate) { m_knob = rate; }
    void OnThrottleChangeEnd() { m_knob = 0; }

    static inline engine::Ref<AircraftInputHandler> s_instance;

    std::unique_ptr<PlayerInput> m_input;
    engine::Ref<Aircraft> m_aircraft;
    float m_knob = 0;  ///< How fast the stick turns the knob.
};
