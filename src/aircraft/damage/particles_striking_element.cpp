/*
 * Finds what the bullets hit by casting one ray per particle over its last frame of travel.
 * OnParticlesMoved fills the ray commands in a job, casts them as a batch, and gathers the indices
 * that struck something in a second job. Those indices address the particles, commands and results
 * alike, so the three must stay in step until the last hit has been dealt.
 */
#include "aircraft/damage/particles_striking_element.h"

#include "engine/physics/jobs.h"

namespace VorunGames::DamageModel {

void BuildRaycastCommandsJob::Execute(int index) const {
    const engine::Particle& bullet = particles[index];
    // The ray runs from where the bullet was to where it is: at a speed of 300 and a frame of 0.02
    // s it starts 6 behind. The direction is left at full length because Strike later takes it as
    // the blow's velocity.
    const engine::Vec3 travel = bullet.velocity * deltaTime;
    commands[index] = {bullet.position - travel, bullet.velocity, glm::length(travel), layerMask};
}

void ConfirmHitJob::Execute(int index) const {
    if (hits[index]) {
        confirmedHitIds.push_back(index);
    }
}

void ParticlesStrikingElement::Describe(engine::TypeBuilder<ParticlesStrikingElement>& type) {
    type.Field("hitMask", &ParticlesStrikingElement::hitMask)
        .Field("solidMask", &ParticlesStrikingElement::solidMask)
        .Field("damage", &ParticlesStrikingElement::damage);
}

void ParticlesStrikingElement::OnParticlesMoved(engine::ParticleSystem& system) {
    if (FakeMode()) {
        return;
    }
    const int count = system.particleCount();
    m_commands.resize(count);
    m_results.resize(count);
    // ConfirmHitJob appends, so last frame's indices must go first.
    m_confirmed.clear();
    engine::RunJob(BuildRaycastCommandsJob{system.particles(), engine::Clock::Delta(), hitMask, m_commands}, count,
                   BATCH_COUNT);
    engine::Service<engine::Physics>().CastRays(m_commands, m_results);
    engine::RunJob(ConfirmHitJob{m_results, m_confirmed}, count, BATCH_COUNT);

    // The bullets are dealt with first, as whoever hears of a hit may clear them.
    for (const int index : m_confirmed) {
        // A layer outside solidMask is hit but lets the bullet fly on. One that is in solidMask
        // but not in hitMask stops nothing, as the rays don't see it.
        if (solidMask.Contains(m_results[index].collider->node().layer())) {
            system.particles()[index].Kill();
        }
    }
    for (const int index : m_confirmed) {
        Strike(m_results[index], m_commands[index].direction);
    }
}

void ParticlesStrikingElement::OnCreated() {
    // The rays take particle positions as world positions, so the system has to simulate in that
    // space.
    Find<engine::ParticleSystem>()->space = engine::ParticleSystem::Space::World;
    m_netplayView = FindInParents<engine::NetworkView>();
}

void ParticlesStrikingElement::Strike(const engine::CastHit& contact, const engine::Vec3& velocity) const {
    const engine::Node& struck = contact.collider->node();
    // Scenery without a handler takes no hit, though it may already have stopped the bullet.
    if (const auto handler = struck.FindInParents<IHitHandler>()) {
        const auto view = struck.FindInParents<engine::NetworkView>();
        handler->Hit({m_netplayView->id(), view ? view->id() : -1, damage, struck.PointToLocal(contact.point), velocity,
                      contact.normal, true});
    }
}

}  // namespace VorunGames::DamageModel
