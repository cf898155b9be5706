/*
 * Samples curves and gradients by finding the two keys around a time and blending between them.
 * SegmentAt reads a key in every case, so both Evaluate methods test for an empty list before they
 * call it. It relies on keys sorted by time.
 */
#include "engine/core/curve.h"

namespace engine {
namespace {

// Refers to keys inside the caller's vector, so it must not outlive them.
template <class Key>
struct Segment {
    const Key& from;
    const Key& to;
    float share;
};

/// The keys on both sides of `time`. Beyond the ends both are the end key.
template <class Key>
Segment<Key> SegmentAt(const std::vector<Key>& keys, float time) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    // A time on a key starts the segment there, and of several keys at one time the last wins.
    const Key& from = next == keys.begin() ? *next : *std::prev(next);
    const Key& to = next == keys.end() ? keys.back() : *next;
    return {from, to, InverseLerp(from.time, to.time, time)};
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto [from, to, t] = SegmentAt(keys, time);
    const float span = to.time - from.time;
    const float rest = 1 - t;
    // A cubic Hermite: flat tangents give 0.15625 of the rise at t = 0.25. The span turns slopes
    // per unit of time into values.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

Color Gradient::Evaluate(float time) const {
    Color color;
    if (!colorKeys.empty()) {
        const auto [from, to, t] = SegmentAt(colorKeys, time);
        // Drops the alpha of the colour keys, as opacity comes from alphaKeys alone.
        color = Lerp(from.color, to.color, t).WithAlpha(1);
    }
    if (!alphaKeys.empty()) {
        const auto [from, to, t] = SegmentAt(alphaKeys, time);
        color.a = Lerp(from.alpha, to.alpha, t);
    }
    return color;
}

}  // namespace engine
