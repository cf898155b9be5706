#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/wav.h"

namespace engine {

/// Keeps all that is heard.
class AudioRecording final : public AudioOutput {
public:
    void Write(std::span<const float> samples) override { m_pcm.Append(samples); }

    const Pcm& pcm() const { return m_pcm; }

private:
    Pcm m_pcm{kMixRate, kMixChannels};
};

}  // namespace engine
