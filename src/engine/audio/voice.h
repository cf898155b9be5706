#pragma once

#include <limits>

#include "engine/audio/audio_source.h"

namespace engine {

/// A stretch of the audio clock, in frames.
struct AudioBlock {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

/// One playing of one clip. Only Advance moves it on, so it ends at the same time whether it is heard or not.
class Voice {
public:
    enum class Kind { Main, OneShot };

    Voice(AudioSource& source, AudioClip& clip, Kind kind, std::int64_t start);

    const Ref<AudioSource>& source() const { return m_source; }
    Kind kind() const { return m_kind; }

    /// A voice that is stopped no longer counts as playing, but is heard for a moment as it fades.
    bool stopped() const { return m_end != kNever; }
    void Stop(std::int64_t now);

    /// Takes over the source's pitch and loop, or stops when the source has gone silent.
    void Follow(std::int64_t now);

    /// Sets the level in the left and right ear, which the sound then glides to.
    void SetGain(const Vec2& gain);

    /// Where it plays into is kept here, as it may outlast its source.
    Ref<AudioMixer> mixer;
    std::size_t group = 0;

    /// Adds its sound to `frames`, which cover the block.
    void Mix(std::span<Vec2> frames, const AudioBlock& block);

    void Advance(const AudioBlock& block);
    bool EndedBy(std::int64_t time) const;

private:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    void SetPitch(float pitch);
    Vec2 Frame(const Pcm& pcm, std::int64_t index) const;
    Vec2 Interpolate(const Pcm& pcm, double position) const;

    Ref<AudioSource> m_source;
    Ref<AudioClip> m_clip;
    Kind m_kind;
    std::int64_t m_start;
    std::int64_t m_end = kNever;
    std::int64_t m_length;  ///< In the clip's own frames, like the two below.
    double m_position = 0;
    double m_speed = 0;
    bool m_loops = false;
    Vec2 m_wantedGain;
    std::optional<Vec2> m_gain;
};

}  // namespace engine
