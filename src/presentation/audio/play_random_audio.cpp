/*
 * Plays a random clip from the loaded assets on the source found at deployment, either over the
 * current sound or in its place.
 */
#include "presentation/audio/play_random_audio.h"

#include "presentation/audio/playback.h"

namespace VorunGames::Audio {

void PlayRandomAudio::Describe(engine::TypeBuilder<PlayRandomAudio>& type) {
    type.Field("pitchSpread", &PlayRandomAudio::pitchSpread).Method("Play", &PlayRandomAudio::Play);
}

void PlayRandomAudio::Play(bool oneShot) {
    if (m_assets.empty()) {
        return;
    }
    m_audio->clip = engine::Random::Pick(m_assets).As<engine::AudioClip>();
    // Varies the pitch kept at deployment, not the current one, or the changes would add up from
    // play to play.
    m_audio->pitch = VariedPitch(m_initPitch, pitchSpread);
    if (oneShot) {
        m_audio->PlayOneShot(m_audio->clip);
    } else {
        m_audio->Play();
    }
}

void PlayRandomAudio::OnDeploy() {
    m_audio = FindInParents<engine::AudioSource>(engine::Search::IncludeInactive);
    m_initPitch = m_audio->pitch;
}

}  // namespace VorunGames::Audio
