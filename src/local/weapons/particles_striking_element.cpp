/*
 * Uses the particles of the first system as bullets. On each physics step every live particle
 * casts a ray along its velocity, and what the ray meets goes to Strike with the gun's damage. New
 * rounds are also tested from the muzzle within the call that emits them, so a target right in
 * front is not missed before the next step.
 */
#include "local/weapons/particles_striking_element.h"

#include "engine/physics/physics.h"
#include "local/weapons/strike.h"

using engine::Clock;
using engine::Ref;
using engine::Vec3;

void ParticlesStrikingElement::Describe(engine::TypeBuilder<ParticlesStrikingElement>& type) {
    type.Field("layerMask", &ParticlesStrikingElement::layerMask)
        .Field("damage", &ParticlesStrikingElement::damage)
        .Field("speed", &ParticlesStrikingElement::speed)
        .Field("lifetime", &ParticlesStrikingElement::lifetime)
        .Field("dispersion", &ParticlesStrikingElement::dispersion)
        .Method("Shot", &ParticlesStrikingElement::Shot);
}

void ParticlesStrikingElement::OnStarted() {
    m_systems = node().FindAllInChildren<engine::ParticleSystem>();
    // Throws when there is no system at or below the node. The settings are copied here once, so a
    // later change of the fields does not reach the particles.
    engine::ParticleSystem& rounds = *m_systems.at(0);
    rounds.startSpeed = speed;
    rounds.startLifetime = lifetime;
    rounds.shape.angle = dispersion;
    rounds.shape.radius = 0;
    // CheckHit takes the particles' positions as world positions, and rounds in flight must not
    // turn with the gun.
    rounds.space = engine::ParticleSystem::Space::World;
}

// Here and below by index, because whoever hears of a hit may switch the gun off, which clears its particles.
void ParticlesStrikingElement::OnPhysicsStep() {
    const engine::ParticleSystem& rounds = *m_systems.at(0);
    for (std::size_t i = 0; i < rounds.particles().size(); ++i) {
        // A copy, because a reference would dangle once a listener clears the particles.
        const engine::Particle round = rounds.particles()[i];
        CheckHit(round.position, round.velocity);
    }
}

void ParticlesStrikingElement::OnShot(int count) {
    const engine::ParticleSystem& rounds = *m_systems.at(0);
    // Read before emitting, so that only this shot's rounds are tested: with 40 in flight and 2
    // more emitted, the loop visits 40 and 41.
    const std::size_t firstNew = rounds.particles().size();
    for (const Ref<engine::ParticleSystem>& system : m_systems) {
        system->Emit(count);
    }
    for (std::size_t i = firstNew; i < rounds.particles().size(); ++i) {
        CheckHit(node().position() + rounds.shape.offset, rounds.particles()[i].velocity);
    }
}

void ParticlesStrikingElement::CheckHit(const Vec3& origin, const Vec3& velocity) {
    // The ray covers the way flown in one delta: at speed 600 and a delta of 0.02 it is 12 long.
    const engine::CastHit hit =
        engine::Service<engine::Physics>().CastRay(origin, velocity, Clock::Delta() * glm::length(velocity), layerMask);
    if (hit && &hit.collider->node() != &node().root()) {
        Strike(hit, {.dealer = DealerOf(node()), .weapon = name(), .value = damage, .worldVelocity = velocity});
    }
}
