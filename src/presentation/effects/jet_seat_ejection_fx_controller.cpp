/*
 * Pushes a seat along its up axis, plays its particles, turns it to the identity rotation and
 * deactivates it when its time is up. OnDefaults records the rotation that the turn starts from.
 * The lifetime starts on enabling and is advanced by OnFrame.
 */
#include "presentation/effects/jet_seat_ejection_fx_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"

namespace VorunGames::Titles::Aerovanta::Aircrafts {

void JetSeatEjectionFXController::Describe(engine::TypeBuilder<JetSeatEjectionFXController>& type) {
    type.Field("pushImpulse", &JetSeatEjectionFXController::pushImpulse)
        .Field("stabilizationTime", &JetSeatEjectionFXController::stabilizationTime)
        .Field("lifeTime", &JetSeatEjectionFXController::lifeTime);
}

void JetSeatEjectionFXController::OnDeploy() {
    // Bound here and not in OnEnabled, where each activation would add one more listener.
    m_lifetime.onComplete.AddListener(engine::Bind(this, &JetSeatEjectionFXController::Retire));
}

void JetSeatEjectionFXController::OnDefaults() {
    m_timer = 0;
    m_init = node().rotation();
}

void JetSeatEjectionFXController::OnEnabled() {
    Fire();
    m_lifetime.Start(lifeTime);
}

void JetSeatEjectionFXController::OnFrame() {
    m_lifetime.Update();
    m_timer += engine::Clock::Delta();
    // With a stabilizationTime of 2, one second brings the seat halfway. Zero or less rights it at
    // once.
    node().SetRotation(engine::Nlerp(m_init, {}, stabilizationTime > 0 ? m_timer / stabilizationTime : 1));
}

void JetSeatEjectionFXController::Fire() const {
    // The push waits for the next physics step, because whoever spawned the seat is about to set its velocity.
    Find<engine::Rigidbody>()->AddAcceleration(node().up() * (pushImpulse / engine::Clock::kStep));
    FindInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive)->Play();
}

}  // namespace VorunGames::Titles::Aerovanta::Aircrafts
