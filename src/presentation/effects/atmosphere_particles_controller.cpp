/*
 * Kills, in each frame, the particles whose z in the node's own space is zero or less. A system
 * that simulates in world space has its positions converted to that space first.
 */
#include "presentation/effects/atmosphere_particles_controller.h"

using engine::ParticleSystem;

void AtmosphereParticlesController::CheckContent() {
    if (!Find<ParticleSystem>()) {
        engine::Fail("an AtmosphereParticlesController needs a ParticleSystem on its node");
    }
}

void AtmosphereParticlesController::OnCreated() {
    m_system = Find<ParticleSystem>();
}

void AtmosphereParticlesController::OnFrame() {
    const bool inWorld = m_system->space == ParticleSystem::Space::World;
    for (engine::Particle& particle : m_system->particles()) {
        if ((inWorld ? node().PointToLocal(particle.position) : particle.position).z <= 0) {
            particle.Kill();
        }
    }
}
