/*
 * Listens for hits from the provider above and plays each as a one-shot, thinned out while the
 * player is busy.
 */
#include "presentation/audio/hit_audio_trigger.h"

#include "aircraft/damage/damage_providers.h"

namespace VorunGames::Audio {

void HitAudioTrigger::Describe(engine::TypeBuilder<HitAudioTrigger>& type) {
    type.Field("overPlayChance", &HitAudioTrigger::overPlayChance);
}

void HitAudioTrigger::OnCreated() {
    m_playAudio = FindInParents<IPlayAudio>();
    FindInParents<DamageModel::IHitProvider>()->onHit().AddListener(engine::Bind(this, &HitAudioTrigger::OnHit));
}

void HitAudioTrigger::OnHit() {
    // A silent player skips the draw. While it sounds, a chance of 0.25 lets about one hit in four
    // through.
    if (!m_playAudio->IsPlaying() || engine::Random::Value() < overPlayChance) {
        m_playAudio->PlayIfReady(true);
    }
}

}  // namespace VorunGames::Audio
