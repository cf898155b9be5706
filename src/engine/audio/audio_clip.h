#pragma once

#include "engine/audio/wav.h"
#include "engine/scene/asset.h"

namespace engine {

/// A sound: any .wav file, by its stem.
class AudioClip final : public Asset {
public:
    explicit AudioClip(Pcm pcm) : m_pcm(std::move(pcm)) {}

    const Pcm& pcm() const { return m_pcm; }

    /// In seconds, at a pitch of 1.
    double length() const { return m_pcm.seconds(); }

private:
    Pcm m_pcm;
};

}  // namespace engine
