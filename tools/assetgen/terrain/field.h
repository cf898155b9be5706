#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace assetgen::terrain {

using engine::Vec2;
using engine::Vec3;

/// Calls `row` once for each of 0..count-1, on all cores. The calls must not depend on each other.
void ForEachRow(int count, const std::function<void(int)>& row);

/// A square of numbers that repeats without end. Its side is a power of two.
class Field {
public:
    explicit Field(int side, float fill = 0) : m_side(side), m_values(static_cast<std::size_t>(side) * side, fill) {}

    int side() const { return m_side; }

    float& At(int x, int y) { return m_values[Index(x, y)]; }
    float At(int x, int y) const { return m_values[Index(x, y)]; }

    /// The value between the samples; `place` is in cells.
    float Between(Vec2 place) const;

    /// The upward normal, when the values are heights and the samples `spacing` apart.
    Vec3 Normal(int x, int y, float spacing) const;

    /// Each value as the mean of those within `radius` cells.
    Field Blurred(int radius) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y & (m_side - 1)) * m_side + (x & (m_side - 1));
    }

    int m_side;
    std::vector<float> m_values;
};

/// Goes smoothly from 0 to 1 as `value` goes from `from` to `to`, in either direction.
inline float Ramp(float from, float to, float value) {
    const float t = engine::InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

}  // namespace assetgen::terrain
