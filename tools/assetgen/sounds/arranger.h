#pragma once

#include "assetgen/sounds/wave.h"

namespace assetgen::sounds {

/// One wave for each channel of the take.
using Bus = std::vector<Wave>;

/// `description`, with whatever it leaves out filled in from the one of the `patches` that it names under `use`.
engine::Value Resolve(const engine::Value& description, const engine::Value& patches);

/// Mixes the `layers` of a sound, or of a group of layers within it, and applies its effects.
Bus Arrange(const engine::Value& group, const engine::Value& patches, Take& take);

}  // namespace assetgen::sounds
