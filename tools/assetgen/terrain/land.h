#pragma once

#include "assetgen/terrain/tiling_noise.h"
#include "engine/content/value.h"

namespace assetgen::terrain {

/// The shape of a landscape that repeats without end. Sample (0, 0) is the origin; distances are in metres.
struct Land {
    explicit Land(const engine::Value& description);

    int side() const { return height.side(); }
    float spacing() const { return size / static_cast<float>(side()); }

    /// Where a sample lies in the unit square that the noise repeats over.
    Vec2 Place(int x, int y) const { return Vec2(x, y) / static_cast<float>(side()); }

    /// How many features of that length fit across the land.
    int Waves(float length) const { return std::max(1, static_cast<int>(size / length)); }

    float size;
    TilingNoise noise;
    Field height;  ///< Above the sea, and 0 on water.
    Field coast;   ///< How far inland of the sea's edge; negative at sea.
    Field bank;    ///< How far from the nearest river's edge; negative in it.
    Field tower;   ///< How far inside the foot of a limestone tower; negative outside.
};

}  // namespace assetgen::terrain
