#pragma once

#include "engine/prelude.h"
#include "presentation/audio/play_audio.h"

namespace VorunGames::Audio {

/// Has the nearest player sound the hits that the nearest provider reports.
class HitAudioTrigger final : public engine::Component {
public:
    /// The share of hits that are heard over one that is still sounding.
    float overPlayChance = 1;

    static void Describe(engine::TypeBuilder<HitAudioTrigger>& type);

private:
    void OnCreated() override;
    void OnHit();

    engine::Ref<IPlayAudio> m_playAudio;
};

}  // namespace VorunGames::Audio
