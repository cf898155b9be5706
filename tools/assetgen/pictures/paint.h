#pragma once

#include "engine/content/value.h"
#include "engine/core/curve.h"

namespace assetgen {

/// How a shape is filled: a colour, or a map of
///
///     color: a colour, or a gradient that runs along one of
///     linear: [from, to]    two points
///     radial: radius        from the picture's centre; [x, y] for an ellipse
///     soft: width           of the edge, in pixels
///     mottle: [amount, size]    clouds of transparency
///     shade: [amount, size]     billows, lit from above
class Paint {
public:
    /// Null is plain white.
    explicit Paint(const engine::Value& description);

    /// The colour at `point`, which lies `distance` outside the shape.
    engine::Color At(engine::Vec2 point, float distance) const;

private:
    engine::Gradient m_colors;
    engine::Vec2 m_from;
    engine::Vec2 m_to{0, 1};
    engine::Vec2 m_radius;
    float m_edge = 1;
    engine::Vec2 m_mottle;
    engine::Vec2 m_shade;
};

}  // namespace assetgen
