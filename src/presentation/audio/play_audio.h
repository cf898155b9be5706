#pragma once

namespace VorunGames::Audio {

class IPlayAudio {
public:
    virtual ~IPlayAudio() = default;

    /// A one-shot sounds over whatever is playing; anything else takes its place.
    virtual void Play(bool oneShot) = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsPlaying() const = 0;

    void PlayIfReady(bool oneShot) {
        if (IsReady()) {
            Play(oneShot);
        }
    }
};

}  // namespace VorunGames::Audio
