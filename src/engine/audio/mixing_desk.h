#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/filter.h"

namespace engine {

/// The signal path behind the voices: a bus for each group of each mixer in use, and a limiter on their sum.
class MixingDesk {
public:
    /// Starts a block of silence.
    void Begin(std::size_t frames);

    /// What voices add their sound to. Without a mixer that is the sum itself.
    std::span<Vec2> Input(const Ref<AudioMixer>& mixer, std::size_t group);

    /// The block as it is heard, interleaved. It holds until the next Begin.
    std::span<const float> Finish();

private:
    /// One group's sound. It glides to the group's parameters, however they jump.
    struct Bus {
        std::vector<Vec2> frames;
        Vec3 parameters;  ///< Gain, low-pass and high-pass cut-off.
        std::array<Filter, 2> lowpass;
        std::array<Filter, 2> highpass;

        void MixInto(std::span<Vec2> parent, const Vec3& wanted);
    };

    struct Rack {
        Ref<AudioMixer> mixer;
        std::vector<Bus> buses;
    };

    Rack& RackOf(const Ref<AudioMixer>& mixer);
    void Limit();

    std::vector<Rack> m_racks;
    std::vector<Vec2> m_sum;
    std::vector<float> m_allowedGains;
    std::vector<float> m_output;
    float m_limiterGain = 1;
};

}  // namespace engine
