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

void Aircraft::OnCreated() {
    OnDefaults();
    m_boost = flight->Find<VorunGames::Flight::IAfterburnerProvider>();
}

// The knob and this afterburner overrule the jet's own boost, whose events the rest of the game hears. So it is lit
// when this one is, at the same power; it ends by itself, with its cooldown, once the demand drops below its power.
void Aircraft::OnFrame() {
    const bool lit = afterburner->IsActive && !m_wasActive;
    m_wasActive = afterburner->IsActive;
    if (lit && m_boost) {
        m_boost->Activate();
    }
    flight->SetThrottle(Demand());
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
    m_wasActive = false;
}
