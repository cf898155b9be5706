#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

/// Plays clips. It is silent while disabled or inactive, and playing without a clip does nothing.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;  ///< What the next Play plays.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// A spatial source comes from where its node is: at full volume within `minDistance` of the listener, half as
    /// loud at each doubling of that, and not at all beyond `maxDistance`.
    bool spatial = false;
    float minDistance = 30;
    float maxDistance = 3000;

    /// Without a mixer the source goes straight to the output.
    Ref<AudioMixer> mixer;
    std::string group;

    static void Describe(TypeBuilder<AudioSource>& type);

    /// Plays `clip` from its beginning, in place of what an earlier Play started.
    void Play();

    /// The same, from exactly that time on the audio clock.
    void PlayScheduled(double time);

    /// Plays a clip once, at the present pitch, over whatever else the source is playing.
    void PlayOneShot(const Ref<AudioClip>& sound);

    /// Ends one-shots and a scheduled start too.
    void Stop();

    /// Counts one-shots and a scheduled start too.
    bool isPlaying() const;

    void CheckContent() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
};

}  // namespace engine
