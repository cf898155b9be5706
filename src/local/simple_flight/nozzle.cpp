/*
 * Fades and scales a flame by reading two curves at the current throttle, on defaults and again
 * each frame.
 */
#include "local/simple_flight/nozzle.h"

#include "presentation/effects/start_color.h"

void Nozzle::Describe(engine::TypeBuilder<Nozzle>& type) {
    type.Field("throttle", &Nozzle::throttle)
        .Field("alpha", &Nozzle::alpha)
        .Field("scale", &Nozzle::scale)
        .Field("flame", &Nozzle::flame)
        .Method("OnDefaults", &Nozzle::OnDefaults);
}

void Nozzle::OnCreated() {
    // Collected before OnDefaults shapes the flame, with inactive systems included.
    m_systems = flame->FindAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    OnDefaults();
}

void Nozzle::OnDefaults() {
    MatchVisibility();
    ShapeFlame();
}

void Nozzle::ShapeFlame() {
    VorunGames::FXControllers::ShapeFlame(*flame, m_systems, alpha.Evaluate(throttle), scale.Evaluate(throttle));
}
