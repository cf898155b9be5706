/*
 * Plays and stops vapour and trail particles by speed or height. The controllers work out in their
 * frame updates whether particles are wanted and hand that to Switch, which touches the systems
 * only when the answer changes. It relies on m_isPlaying matching what the systems were last told.
 */
#include "presentation/effects/vapour_controllers.h"

#include "presentation/effects/start_color.h"

using engine::ParticleSystem;
using engine::Ref;

namespace {

/// Plays or stops the systems, unless `isPlaying` says that they already do as wanted.
void Switch(std::span<const Ref<ParticleSystem>> systems, bool& isPlaying, bool play) {
    // Stores the new wish and compares the old one in a single step, so a repeated wish does not
    // call Play or Stop again.
    if (std::exchange(isPlaying, play) == play) {
        return;
    }
    for (const Ref<ParticleSystem>& system : systems) {
        if (play) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

}  // namespace

namespace VorunGames::FXControllers {

void AirflowParticlesController::Describe(engine::TypeBuilder<AirflowParticlesController>& type) {
    type.Field("velocityAxis", &AirflowParticlesController::velocityAxis)
        .Field("threshold", &AirflowParticlesController::threshold);
}

void AirflowParticlesController::OnDeploy() {
    m_systems = node().FindAllInChildren<ParticleSystem>(engine::Search::IncludeInactive);
}

void AirflowParticlesController::OnLifecycleBegin() {
    m_velocityProvider = FindInParents<Flight::IVelocityProvider>();
}

void AirflowParticlesController::OnDefaults() {
    // OnLifecycleComplete stops the systems without going through Switch. If the flag stayed true,
    // the next wish to play would be taken as already met.
    m_isPlaying = false;
    MatchVisibility();
}

void AirflowParticlesController::OnLifecycleComplete() {
    for (const Ref<ParticleSystem>& system : m_systems) {
        system->Stop();
    }
}

void AirflowParticlesController::OnFrame() {
    // The axis weighs each component before the length is taken: {0, 1, 0} with a velocity of {3,
    // -4, 100} gives 4, so the sign is lost.
    const float opacity = threshold.Evaluate(glm::length(m_velocityProvider->LocalVelocity() * velocityAxis));
    // Zero stops the systems and anything above plays them, while a negative value leaves them as
    // they are.
    if (opacity >= 0) {
        Switch(m_systems, m_isPlaying, opacity > 0);
    }
    for (const Ref<ParticleSystem>& system : m_systems) {
        SetStartAlpha(*system, opacity);
    }
}

void AltitudeTrailParticlesController::Describe(engine::TypeBuilder<AltitudeTrailParticlesController>& type) {
    type.Field("altitudeThreshold", &AltitudeTrailParticlesController::altitudeThreshold);
}

void AltitudeTrailParticlesController::OnLateFrame() {
    // Exactly at the threshold the last state holds. With a threshold of 1000, 1001 plays and 999
    // stops.
    if (const float altitude = node().position().y; altitude != altitudeThreshold) {
        Switch({&m_particles, 1}, m_isPlaying, altitude > altitudeThreshold);
    }
}

}  // namespace VorunGames::FXControllers

void SonicBarrierParticlesController::Describe(engine::TypeBuilder<SonicBarrierParticlesController>& type) {
    type.Field("intensity", &SonicBarrierParticlesController::intensity);
}

void SonicBarrierParticlesController::OnCreated() {
    if (Find<engine::MeshRenderer>()) {
        MatchVisibility();
    }
}

void SonicBarrierParticlesController::OnStarted() {
    m_velocityProvider = FindInParents<VorunGames::Flight::IVelocityProvider>();
    m_particles = FindInChildren<ParticleSystem>();
    // Must be read before the first OnFrame, which overwrites the system's own lifetime. Scaling
    // that value instead would shrink it further with each frame.
    m_initLifetime = m_particles->startLifetime.max;
}

void SonicBarrierParticlesController::OnFrame() {
    const float strength = intensity.Evaluate(glm::length(m_velocityProvider->Velocity()));
    // With a recorded lifetime of 2, a strength of 0.5 gives new particles 1.
    m_particles->startLifetime = strength * m_initLifetime;
    VorunGames::FXControllers::SetStartAlpha(*m_particles, strength);
    if (strength >= 0) {
        Switch({&m_particles, 1}, m_isPlaying, strength > 0);
    }
}
