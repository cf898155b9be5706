/*
 * Ties particle systems to the state of flight. The streaks and the cone work from a velocity
 * provider, and the contrail has an altitude threshold. The first two classes are pool elements
 * and prepare themselves in the pool's callbacks, while the cone uses the engine's creation,
 * enabling and start callbacks. The streaks and the cone also follow the visibility of a mesh
 * through VisibleEffect, which the contrail does not.
 */
#pragma once

#include "aircraft/flight/flight_providers.h"
#include "engine/particles/particle_system.h"
#include "foundation/pool/pool_interfaces.h"
#include "presentation/effects/visible_effect.h"

namespace VorunGames::FXControllers {

/// The streaks that the wing tips draw.
class AirflowParticlesController final : public VisibleEffect, public Pool::IPoolElement {
public:
    engine::Vec3 velocityAxis{0, 0, 1};  ///< How much each axis of the local velocity counts.
    engine::Curve threshold;             ///< The opacity, over that speed.

    static void Describe(engine::TypeBuilder<AirflowParticlesController>& type);

    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    void OnFrame() override;

    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
    engine::Ref<Flight::IVelocityProvider> m_velocityProvider;
    bool m_isPlaying = false;
};

/// The contrail.
class AltitudeTrailParticlesController final : public engine::Component, public Pool::IPoolElement {
public:
    float altitudeThreshold = 8000;

    static void Describe(engine::TypeBuilder<AltitudeTrailParticlesController>& type);

    void OnDeploy() override { m_particles = Find<engine::ParticleSystem>(); }
    // A reused element keeps the particle system found on deployment, so only the flag has to go
    // back to its first state.
    void OnDefaults() override { m_isPlaying = false; }

private:
    void OnLateFrame() override;

    engine::Ref<engine::ParticleSystem> m_particles;
    bool m_isPlaying = false;
};

}  // namespace VorunGames::FXControllers

/// The cone of vapour near the speed of sound.
class SonicBarrierParticlesController final : public VorunGames::FXControllers::VisibleEffect {
public:
    engine::Curve intensity;  ///< Over the speed.

    static void Describe(engine::TypeBuilder<SonicBarrierParticlesController>& type);

private:
    void OnCreated() override;
    // The base class enables this component whenever its mesh comes into view, so the flag is
    // cleared at each appearance and not just once after creation.
    void OnEnabled() override { m_isPlaying = false; }
    void OnStarted() override;
    void OnFrame() override;

    engine::Ref<VorunGames::Flight::IVelocityProvider> m_velocityProvider;
    engine::Ref<engine::ParticleSystem> m_particles;
    float m_initLifetime = 0;
    bool m_isPlaying = false;
};
