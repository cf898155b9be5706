/*
 * Plays clips at a pitch varied around the one the source was created with.
 */
#include "tutorial/audio/varied_voice.h"

#include "presentation/audio/playback.h"

void VariedVoice::Describe(engine::TypeBuilder<VariedVoice>& type) {
    type.Field("pitchSpread", &VariedVoice::pitchSpread);
}

void VariedVoice::OnCreated() {
    m_audio = Find<engine::AudioSource>();
    // Remembered so that each variation starts from the same pitch; varying the current one would
    // let it drift.
    m_initPitch = m_audio->pitch;
}

void VariedVoice::VaryPitch() const {
    m_audio->pitch = VorunGames::Audio::VariedPitch(m_initPitch, pitchSpread);
}

void VariedVoice::PlayOneOf(const Clips& clips) const {
    if (!clips.empty()) {
        VaryPitch();
        m_audio->PlayOneShot(engine::Random::Pick(clips));
    }
}
