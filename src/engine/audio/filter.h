#pragma once

#include "engine/core/math.h"

namespace engine {

inline float DecibelsToGain(float decibels) {
    return std::pow(10.0F, decibels / 20);
}

/// A two-pole state-variable filter for one channel. It stays quiet and stable while its cut-off moves.
class Filter {
public:
    /// The resonance at which the pass band is as flat as it can be.
    static constexpr float kFlat = 0.7071F;

    struct Bands {
        float low;
        float band;
        float high;
    };

    void Tune(float cutoff, float sampleRate, float resonance = kFlat) {
        m_step = Tan(kPi * Clamp(cutoff / sampleRate, 1e-5F, 0.49F));
        m_damping = 1 / resonance;
        m_scale = 1 / (1 + m_step * (m_step + m_damping));
    }

    Bands Process(float input) {
        const float high = (input + kFloor - (m_damping + m_step) * m_band - m_low) * m_scale;
        const float band = m_step * high + m_band;
        const float low = m_step * band + m_low;
        m_band = band + m_step * high + kFloor;
        m_low = low + m_step * band;
        return {low, band * m_damping, high};
    }

private:
    /// Keeps a dying signal out of the denormal numbers, on which processors are slow.
    static constexpr float kFloor = 1e-20F;

    float m_step = 0;
    float m_damping = 1;
    float m_scale = 1;
    float m_band = 0;
    float m_low = 0;
};

}  // namespace engine
