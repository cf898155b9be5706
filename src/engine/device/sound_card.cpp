/*
 * Opens the default sound device and joins it to the AudioSystem by a shared queue, which SDL
 * empties from a thread of its own through Feed. The device opens paused and starts only once the
 * AudioSystem has the queue.
 */
#include "engine/device/sound_card.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr Uint16 kFramesAtATime = 512;

/// The sound libraries write a page of their own to the standard error stream when they find no card.
template <class Function>
auto Hushed(const Function& function) {
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    // Unlike a unique_ptr, a shared_ptr runs its deleter even for null, so the error stream comes
    // back however the function ends.
    const std::shared_ptr<void> restore(nullptr, [original](void* /*nothing*/) {
        dup2(original, STDERR_FILENO);
        close(original);
    });
    return function();
}

void Feed(void* queue, Uint8* bytes, int size) {
    // SDL counts in bytes: 4096 of them are 1024 floats.
    static_cast<AudioQueue*>(queue)->Read({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

SoundCard::SoundCard() : m_audio(Hushed([] { return Subsystem(SDL_INIT_AUDIO); })) {
    const SDL_AudioSpec format{.freq = kMixRate,
                               .format = AUDIO_F32SYS,
                               .channels = kMixChannels,
                               .samples = kFramesAtATime,
                               .callback = Feed,
                               .userdata = m_queue.get()};
    if (m_audio.running()) {
        // With no changes allowed, SDL converts for the card itself, and Feed gets the format
        // asked for.
        m_device = Hushed([&] { return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0); });
    }
    if (m_device == 0) {
        Log::Warning("There is no sound card, so the game runs silent ({}).", SDL_GetError());
        return;
    }
    Service<AudioSystem>().SetOutput(m_queue);
    SDL_PauseAudioDevice(m_device, 0);
}

SoundCard::~SoundCard() {
    if (m_device != 0) {
        // Closed first, so that no callback can still be reading the queue when it is let go.
        SDL_CloseAudioDevice(m_device);
        Service<AudioSystem>().SetOutput(nullptr);
    }
}

}  // namespace engine
