#pragma once

#include "assetgen/image.h"
#include "assetgen/terrain/tiling_noise.h"

/// Small pictures that repeat over the ground, for what the colour map is too coarse to hold.
namespace assetgen::terrain {

/// Tree crowns with their shade. Mid grey leaves the ground's colour as it is.
Image CanopyTile(const TilingNoise& noise, Vec3 toSun);

/// A patchwork of rice fields between dykes and hedges. Mid grey leaves the ground's colour as it is.
Image PaddyTile(const TilingNoise& noise);

/// Red and green are the slopes of waves; blue is the streaks of a limestone cliff, seen from the side.
Image GrainTile(const TilingNoise& noise);

/// Four puffs of cumulus, two by two. Red and green are the way their billows face, and alpha is their density.
Image PuffSheet(const TilingNoise& noise);

}  // namespace assetgen::terrain
