/*
 * Passes stereo frames from a writer to a reader through a ring, with both sides under one mutex.
 * Two running counts give the positions and their difference is the backlog, which KeepPace judges
 * once at the head of each Read.
 */
#include "engine/audio/audio_queue.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kFadePerFrame = 1 / (0.005F * kMixRate);
constexpr std::size_t kReservePerStall = kMixRate / 50;

}  // namespace

void AudioQueue::Write(std::span<const float> samples) {
    const std::scoped_lock lock(m_mutex);
    for (std::size_t i = 0; i + 1 < samples.size(); i += kMixChannels) {
        m_ring[m_written++ % kCapacity] = {samples[i], samples[i + 1]};
    }
}

void AudioQueue::Read(std::span<float> samples) {
    const std::scoped_lock lock(m_mutex);
    KeepPace(samples.size() / kMixChannels);
    for (std::size_t i = 0; i + 1 < samples.size(); i += kMixChannels) {
        if (m_flowing) {
            m_last = m_ring[m_read++ % kCapacity];
        }
        m_level = Clamp01(m_level + (m_flowing ? kFadePerFrame : -kFadePerFrame));
        samples[i] = m_last[0] * m_level;
        samples[i + 1] = m_last[1] * m_level;
    }
}

void AudioQueue::KeepPace(std::size_t wanted) {
    const std::size_t reserve = m_reserve + wanted;
    if (!m_flowing) {
        // A restart waits for the fade to reach zero, 240 frames from full level, because m_read
        // jumps here and a jump under sound would click.
        if (m_level == 0 && waiting() >= reserve) {
            m_read = m_written - reserve;
            m_flowing = true;
        }
    } else if (waiting() < wanted) {
        m_flowing = false;
        m_reserve = std::min(m_reserve + kReservePerStall, kMostReserve);
    } else {
        // With a reserve of 2400 and 480 wanted, the flow stops above 2 * 2880 + 2400 = 8160
        // waiting frames.
        m_flowing = waiting() <= std::min(2 * reserve + kLeastReserve, kCapacity);
        m_reserve = std::max(m_reserve - 1, kLeastReserve);
    }
}

}  // namespace engine
