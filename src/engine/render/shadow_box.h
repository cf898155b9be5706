#pragma once

#include <optional>

#include "engine/render/draw_list.h"

namespace engine {

/// The part of the world that the sun's shadow map covers: a square column along the light, no wider than the nearby
/// casters need, so that an aircraft close to the camera gets every texel.
class ShadowBox {
public:
    /// Across the box. The nearest jet spans it, and even so gets more texels than it has pixels on the screen; every
    /// texel it covers is a depth write, and a larger map cost more than the jet's own pixels.
    static constexpr int kTexels = 512;

    /// Nothing when there is no caster.
    static std::optional<ShadowBox> Around(const std::vector<DrawList::Item>& casters, const Vec3& eye,
                                           const Quat& sun);

    /// Takes a point relative to the eye into the box's clip space.
    Mat4 ToClipSpace() const;

    /// The width of a texel in metres.
    float texel() const { return 2 * m_extents.x / kTexels; }

    /// Whether a shadow can fall on anything within these bounds.
    bool Shades(const Bounds& bounds) const;

    /// Whether the two cover the same part of the world, though seen from different eyes.
    bool Covers(const ShadowBox& other) const;

private:
    Mat4 m_toLight;
    Vec3 m_eye;
    Vec3 m_center;
    Vec3 m_extents;
};

}  // namespace engine
