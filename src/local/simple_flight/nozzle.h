#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

/// Sizes and fades the engine's flame by the throttle, while the renderer beside it is visible.
class Nozzle final : public engine::Component {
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
    void OnVisibilityChanged(bool visible) override { SetEnabled(visible); }

    void ShapeFlame();

    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
};
