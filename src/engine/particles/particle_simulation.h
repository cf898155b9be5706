#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/system.h"

namespace engine {

class Catalog;
class World;

/// Runs the particle systems that have something to do.
class ParticleSimulation final : public System {
public:
    void Wake(ParticleSystem& system) { m_awake.Add(system); }
    void Run(Stage stage) override;

private:
    AwakeList<ParticleSystem> m_awake;
};

void InstallParticles(World& world, Catalog& catalog);

}  // namespace engine
