/*
 * Converts between seconds and samples, and evaluates settings that change over time. A Track
 * turns its description into sorted keys once; Linear and Exponential then blend the two keys that
 * At finds around a moment.
 */
#include "assetgen/sounds/wave.h"

#include "engine/core/math.h"

namespace assetgen::sounds {

std::size_t Take::Count(float seconds) const {
    return static_cast<std::size_t>(std::lround(std::max(0.0F, seconds) * rate));
}

Track::Track(const engine::Value& description) {
    if (!description.isMap()) {
        // A plain number becomes a single key, so At has at least one to work with.
        m_keys.push_back({0, description.AsFloat()});
        return;
    }
    for (const auto& [time, value] : description.entries()) {
        m_keys.push_back({std::strtof(time.c_str(), nullptr), value.AsFloat()});
    }
    if (m_keys.empty() || !std::ranges::is_sorted(m_keys, {}, &Key::time)) {
        description.Fail("expected times in rising order");
    }
}

float Track::Linear(float seconds) const {
    const Segment segment = At(seconds);
    return engine::Lerp(segment.from, segment.to, segment.progress);
}

float Track::Exponential(float seconds) const {
    const Segment segment = At(seconds);
    // Equal ends skip the division, which lets a constant zero through; otherwise both values must
    // be nonzero and of one sign. From 200 to 800, halfway is 400, where Linear gives 500.
    return segment.from == segment.to ? segment.to
                                      : segment.from * std::pow(segment.to / segment.from, segment.progress);
}

Track::Segment Track::At(float seconds) const {
    const auto next = std::ranges::upper_bound(m_keys, seconds, {}, &Key::time);
    // Before the first key and after the last, both ends are the same key, so its value holds.
    const Key& from = next == m_keys.begin() ? *next : *std::prev(next);
    const Key& to = next == m_keys.end() ? from : *next;
    return {from.value, to.value, engine::InverseLerp(from.time, to.time, seconds)};
}

}  // namespace assetgen::sounds
