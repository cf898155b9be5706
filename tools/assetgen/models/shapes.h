#pragma once

#include <optional>

#include "assetgen/models/patch.h"
#include "assetgen/models/reading.h"

namespace assetgen::models {

/// The line that a control surface turns about.
struct Hinge {
    std::string name;
    Vec3 origin;
    Vec3 axis;
};

struct Surface {
    Grid grid;
    std::optional<Hinge> hinge;
};

/// The surfaces of the loft, wing, lathe, tube, ball, box or sheet that `part` describes; none if it names no shape.
std::vector<Surface> ReadShape(const Value& part);

}  // namespace assetgen::models
