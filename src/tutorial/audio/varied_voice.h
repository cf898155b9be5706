#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

/// A component that sounds through the first audio source on its node, at a slightly different pitch each time.
class VariedVoice : public engine::Component {
public:
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    float pitchSpread;

    static void Describe(engine::TypeBuilder<VariedVoice>& type);

protected:
    explicit VariedVoice(float spread) : pitchSpread(spread) {}

    void OnCreated() override;

    engine::AudioSource& source() const { return *m_audio; }
    void VaryPitch() const;

    /// One of `clips`, over whatever is playing. Nothing when there are none.
    void PlayOneOf(const Clips& clips) const;

private:
    engine::Ref<engine::AudioSource> m_audio;
    float m_initPitch = 1;
};
