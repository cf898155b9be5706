#pragma once

#include "assetgen/sounds/wave.h"

namespace assetgen::sounds {

/// Runs the wave through the `effects` of a layer, in the order written. The first key of each names it.
void ApplyEffects(Wave& wave, const engine::Value& layer, Take& take);

}  // namespace assetgen::sounds
