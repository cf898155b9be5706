#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/content/plain_values.h"

namespace assetgen::sounds {

using Samples = std::vector<float>;

/// One channel of sound in the making.
struct Wave {
    Samples samples;
    bool loops = false;  ///< Its end runs on into its beginning.
    int channel = 0;

    /// Replaces each sample by `process(index, sample)`. A loop is first run through once unheard, so that whatever
    /// `process` remembers of the end is there at the beginning.
    template <class Process>
    void Transform(Process process) {
        for (std::size_t i = 0; loops && i < samples.size(); ++i) {
            process(i, samples[i]);
        }
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = process(i, samples[i]);
        }
    }
};

/// What all layers of one sound share.
struct Take {
    float rate = 0;
    float beat = 1;  ///< Seconds.
    float tune = 1;  ///< Scales every frequency, which tells the variants of a sound apart.
    std::size_t length = 0;
    bool loops = false;
    int channels = 1;
    Samples speech;
    std::mt19937 chance;

    std::size_t Count(float seconds) const;
    float Seconds(std::size_t count) const { return static_cast<float>(count) / rate; }

    /// A random number in -1..1.
    float Noise() { return static_cast<float>(chance()) / 0x1p31F - 1; }
};

/// A number that may change over time. It is written as a number, or as a map from seconds to numbers.
class Track {
public:
    explicit Track(const engine::Value& description);

    float Linear(float seconds) const;

    /// Moves by equal ratios, as frequencies are heard to.
    float Exponential(float seconds) const;

private:
    struct Key {
        float time;
        float value;
    };
    struct Segment {
        float from;
        float to;
        float progress;
    };

    Segment At(float seconds) const;

    std::vector<Key> m_keys;
};

}  // namespace assetgen::sounds
