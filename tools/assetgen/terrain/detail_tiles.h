#pragma once

#include "assetgen/image.h"
#include "assetgen/terrain/tiling_noise.h"

namespace assetgen::terrain {

/// Repeats over the ground, for what the colour map is too coarse to hold. Red is the light on tree crowns, green and
/// blue are the brightness and ripeness of rice fields, and alpha is the slope of waves. Each has a mean of one half.
Image DetailTile(const TilingNoise& noise, Vec3 toSun);

/// Four puffs of cumulus, two by two. Red and green are the way their billows face, and alpha is their density.
Image PuffSheet(const TilingNoise& noise);

}  // namespace assetgen::terrain
