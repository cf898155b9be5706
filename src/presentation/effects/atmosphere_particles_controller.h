#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

/// Ends the particles of its node's system once the node has passed them.
class AtmosphereParticlesController final : public engine::Component {
public:
    void CheckContent() override;
    void OnCreated() override;
    void OnFrame() override;

private:
    engine::Ref<engine::ParticleSystem> m_system;
};
