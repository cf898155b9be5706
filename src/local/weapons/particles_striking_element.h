#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

/// A gun's rounds: the particles of the first system at or below its node. They fly on after a hit.
class ParticlesStrikingElement final : public engine::Component {
public:
    engine::LayerMask layerMask;
    float damage = 1;
    float speed = 600;
    float lifetime = 3;
    float dispersion = 1;  ///< Degrees.

    static void Describe(engine::TypeBuilder<ParticlesStrikingElement>& type);

    /// Emits that many particles from every system, a muzzle flash for instance.
    void OnShot(int count);
    void Shot() { OnShot(1); }

private:
    void OnStarted() override;
    void OnPhysicsStep() override;

    void CheckHit(const engine::Vec3& origin, const engine::Vec3& velocity);

    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
};
