#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"

namespace VorunGames::Audio {

/// Asks for a scene's music: when it is enabled, and when it is run as a step.
class AudioMixingAgent final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::AudioClip> clip;
    float volume = 1;

    static void Describe(engine::TypeBuilder<AudioMixingAgent>& type);

    void OnEnabled() override;

private:
    engine::Routine Process() override;
};

}  // namespace VorunGames::Audio
