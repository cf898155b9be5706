#pragma once

#include "engine/particles/particle_system.h"
#include "presentation/effects/visible_effect.h"

/// Sizes and fades the engine's flame by the throttle that it is given.
class Nozzle final : public VorunGames::FXControllers::VisibleEffect {
public:
    float throttle = 0;
    engine::Curve alpha;
    engine::Curve scale;
    engine::Ref<engine::Node> flame;

    static void Describe(engine::TypeBuilder<Nozzle>& type);

    void OnDefaults();

private:
    void OnCreated() override;
    void OnFrame() override { ShapeFlame(); }

    void ShapeFlame();

    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
};
