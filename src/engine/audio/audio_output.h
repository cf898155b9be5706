#pragma once

#include <span>

namespace engine {

/// Frames a second of everything that is mixed. A frame is a left and a right sample, each in -1..1.
inline constexpr int kMixRate = 48000;
inline constexpr int kMixChannels = 2;

/// Where the mixed sound goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The sound of one frame of the game, interleaved.
    virtual void Write(std::span<const float> samples) = 0;
};

}  // namespace engine
