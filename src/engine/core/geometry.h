#pragma once

#include "engine/core/math.h"

namespace engine {

/// An axis-aligned box. The default one is a point at the origin.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds Between(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5F, max - min}; }

    Vec3 extents() const { return size * 0.5F; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }

    void Enclose(const Bounds& other) { *this = Between(glm::min(min(), other.min()), glm::max(max(), other.max())); }
};

/// An axis-aligned rectangle, with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5F; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }

    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
