#pragma once

#include <functional>

#include "engine/content/value.h"
#include "engine/core/math.h"

namespace assetgen {

/// How far a point lies from a shape's edge, in pixels: negative inside.
using Shape = std::function<float(engine::Vec2)>;

/// Reads a shape. Points are pixels from the picture's centre with y up; angles are degrees, clockwise from the top.
///
/// One of: `circle: radius`, `box: [width, height]` (with `round` or `chamfer`, one number or four, clockwise from
/// the top left), `polygon: [points]`, `line: [points]`, `arc: [radius, from, to]`, `star: [tips, outer, inner]`,
/// `shapes: [shapes]`. Without any, it covers everything.
///
/// Then, in this order: `grow` (which rounds corners), `stroke` (its outline, of that width), `cut` (a shape to take
/// away), `warp: [amount, size]` (a ragged edge), `scale`, `turn`, `at`, `mirror` (x, y or xy) and `repeat` (that
/// many copies around the centre).
Shape ReadShape(const engine::Value& description);

/// Cloudy noise in about -1..1, whose largest features are about `size` across.
float CloudNoise(engine::Vec2 point, float size);

}  // namespace assetgen
