#include "aircraft/flight/aircraft.h"

#include "foundation/execution_order.h"

void Aircraft::Describe(engine::TypeBuilder<Aircraft>& type) {
    type.ExecutionOrder(VorunGames::Order::kBeforeDefault)
        .Field("afterburnerPower", &Aircraft::afterburnerPower)
        .Field("flight", &Aircraft::flight)
        .Field("afterburner", &Aircraft::afterburner)
        .Method("SetKnob", &Aircraft::SetKnob)
        .Method("ActivateAfterburner", &Aircraft::ActivateAfterburner)
        .Method("DeactivateAfterburner", &Aircraft::DeactivateAfterburner)
        .Method("OnDefaults", &Aircraft::OnDefaults);
}

void Aircraft::SetKnob(float knob) {
    const float clamped = engine::Clamp(knob, MIN_KNOB_VALUE, MAX_KNOB_VALUE);
    if (clamped == m_knob) {
        return;
    }
    m_knob = clamped;
    engine::Log::Info("Aircraft: set knob to {}", m_knob);
    if (afterburner->IsActive) {
        DeactivateAfterburner();
    }
}

void Aircraft::ActivateAfterburner() {
    if (afterburner->IsReady()) {
        engine::Log::Info("Aircraft: afterburner activation");
        SetKnob(MAX_KNOB_VALUE);
        afterburner->Activate();
    }
}

void Aircraft::DeactivateAfterburner() {
    if (!afterburner->IsReady()) {
        engine::Log::Info("Aircraft: afterburner deactivation");
        afterburner->Deactivate();
    }
}

void Aircraft::OnDefaults() {
    SetEnabled(true);
    m_knob = MAX_KNOB_VALUE;
}
