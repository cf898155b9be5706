#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A function of one number, given by keys with tangents. It holds its end values; without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    static Curve Constant(float value) { return {{{0, value}, {1, value}}}; }
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return {{{startTime, startValue}, {endTime, endValue}}};
    }

    float Evaluate(float time) const;

    /// The time of the last key.
    float duration() const { return keys.empty() ? 0 : keys.back().time; }
};

/// A colour that changes with one number. Colour and opacity have keys of their own; without keys it is white.
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    std::vector<ColorKey> colorKeys;  ///< In order of time.
    std::vector<AlphaKey> alphaKeys;  ///< In order of time.

    Color Evaluate(float time) const;
};

}  // namespace engine
