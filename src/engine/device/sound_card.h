#pragma once

#include <memory>

#include "engine/audio/audio_queue.h"
#include "engine/device/subsystem.h"

namespace engine {

/// Plays the world's sound. Without a card it logs one warning, and the game runs silent with the same timing.
class SoundCard {
public:
    SoundCard();
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

private:
    Subsystem m_audio;
    std::shared_ptr<AudioQueue> m_queue = std::make_shared<AudioQueue>();
    std::uint32_t m_device = 0;
};

}  // namespace engine
