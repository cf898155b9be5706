#pragma once

#include <array>
#include <mutex>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

/// Carries sound from the game, which makes it a frame at a time, to a sound card's thread, which takes it at its own
/// pace. When the game stalls or runs ahead, the sound fades out and comes back in at the present.
class AudioQueue final : public AudioOutput {
public:
    void Write(std::span<const float> samples) override;

    /// Fills all of `samples`, interleaved. For the sound card's thread.
    void Read(std::span<float> samples);

private:
    /// How many frames are gathered before they are played. A game that keeps stalling is given more.
    static constexpr std::size_t kLeastReserve = kMixRate / 20;
    static constexpr std::size_t kMostReserve = kMixRate / 6;
    static constexpr std::size_t kCapacity = kMixRate / 2;

    std::size_t waiting() const { return m_written - m_read; }
    void KeepPace(std::size_t wanted);

    std::mutex m_mutex;
    std::vector<std::array<float, kMixChannels>> m_ring{kCapacity};
    std::size_t m_written = 0;
    std::size_t m_read = 0;
    std::size_t m_reserve = kLeastReserve;
    bool m_flowing = false;
    float m_level = 0;
    std::array<float, kMixChannels> m_last{};
};

}  // namespace engine
