#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "foundation/events/vorun_timer.h"

namespace VorunGames::Audio {

/// Plays the music of the whole run, cross-fading from each clip to the next on two sources in turn.
class AudioMixingManager final : public engine::Component {
public:
    static constexpr float mixingTime = 1;

    /// The start-up hook: builds the one manager from the resource "Audio Mixing".
    static void Initialize();

    /// Without a clip, what is playing fades out.
    static void Play(const engine::Ref<engine::AudioClip>& clip, float volume);
    static void Stop(const engine::Ref<engine::AudioSource>& /*source*/) { Play(nullptr, 1); }

    void OnCreated() override;
    void OnFrame() override;

private:
    void FadeTo(const engine::Ref<engine::AudioClip>& clip, float volume);
    void SetVolumes(float progress);
    void OnFadeEnd();

    static inline engine::Ref<AudioMixingManager> m_instance;

    Utils::VorunTimer m_mix;
    engine::Ref<engine::AudioClip> m_clip;
    engine::Ref<engine::AudioSource> m_from;
    engine::Ref<engine::AudioSource> m_to;
    float m_fromStartVolume = 0;
    float m_toStartVolume = 0;
    float m_volume = 0;
};

}  // namespace VorunGames::Audio
