/*
 * Simulates the woken systems at the Particles stage, and registers the particle types with the
 * world and the catalog.
 */
#include "engine/particles/particle_simulation.h"

#include "engine/content/catalog.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/world.h"

namespace engine {

void ParticleSimulation::Run(Stage stage) {
    // A halted clock skips the walk, since FollowNode divides by the delta.
    if (stage == Stage::Particles && Clock::Delta() > 0) {
        m_awake.Walk([](const ParticleSystem& system) { return system.isBusy(); },
                     [](ParticleSystem& system) { system.Simulate(Clock::Delta()); });
    }
}

void InstallParticles(World& world, Catalog& catalog) {
    world.Install<ParticleSimulation>();
    catalog.Add<ParticleSystem, ParticleRenderer>();
}

}  // namespace engine
