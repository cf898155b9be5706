/*
 * Sets a flame's opacity and length from the actual throttle in each frame, using systems gathered
 * at deployment and a provider found when the lifecycle begins.
 */
#include "presentation/effects/jet_particles_controller.h"

#include "presentation/effects/start_color.h"

namespace VorunGames::FXControllers {

void JetParticlesController::Describe(engine::TypeBuilder<JetParticlesController>& type) {
    type.Field("alpha", &JetParticlesController::alpha).Field("scale", &JetParticlesController::scale);
}

void JetParticlesController::OnDeploy() {
    m_systems = node().FindAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
}

void JetParticlesController::OnLifecycleBegin() {
    m_throttleProvider = FindInParents<Flight::IActualThrottleProvider>();
}

void JetParticlesController::OnDefaults() {
    MatchVisibility();
    // Shapes the flame at once rather than a frame later. It reads m_throttleProvider, so
    // OnLifecycleBegin must have run by now.
    OnFrame();
}

void JetParticlesController::OnFrame() {
    const float throttle = m_throttleProvider->ActualThrottle();
    ShapeFlame(node(), m_systems, alpha.Evaluate(throttle), scale.Evaluate(throttle));
}

}  // namespace VorunGames::FXControllers
