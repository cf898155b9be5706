/*
 * Tests each collider that enters against the subclass's Matches(), using this aircraft's forward
 * speed and the angle between both headings. Without a velocity provider above, entries are
 * ignored.
 */
#include "presentation/audio/flyby_audio_triggers.h"

namespace VorunGames::Audio {

void AbstractFlybyAudioTrigger::OnDefaults() {
    m_playAudio = FindInChildren<IPlayAudio>(engine::Search::IncludeInactive);
    m_velocityProvider = FindInParents<Flight::IVelocityProvider>(engine::Search::IncludeInactive);
}

void AbstractFlybyAudioTrigger::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
    if (m_velocityProvider &&
        Matches(m_velocityProvider->LocalVelocity().z, engine::Angle(node().forward(), other->node().forward()))) {
        // Not a one-shot, so a new pass replaces one that is still sounding.
        m_playAudio->PlayIfReady(false);
    }
}

void AbstractSubsonicFlybyAudioTrigger::Describe(engine::TypeBuilder<AbstractSubsonicFlybyAudioTrigger>& type) {
    type.Field("angleThroshold", &AbstractSubsonicFlybyAudioTrigger::angleThroshold);
}

}  // namespace VorunGames::Audio
