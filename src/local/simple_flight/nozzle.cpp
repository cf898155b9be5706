#include "local/simple_flight/nozzle.h"

#include "engine/render/renderer.h"

using engine::Ref;

void Nozzle::Describe(engine::TypeBuilder<Nozzle>& type) {
    type.Field("throttle", &Nozzle::throttle)
        .Field("alpha", &Nozzle::alpha)
        .Field("scale", &Nozzle::scale)
        .Field("flame", &Nozzle::flame)
        .Method("OnDefaults", &Nozzle::OnDefaults);
}

void Nozzle::OnCreated() {
    m_systems = flame->FindAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    OnDefaults();
}

void Nozzle::OnDefaults() {
    SetEnabled(Find<engine::Renderer>()->isVisible());
    ShapeFlame();
}

void Nozzle::ShapeFlame() {
    for (const Ref<engine::ParticleSystem>& system : m_systems) {
        system->startColor.min.a = system->startColor.max.a = alpha.Evaluate(throttle);
    }
    flame->SetLocalScale({flame->localScale().x, flame->localScale().y, scale.Evaluate(throttle)});
}
