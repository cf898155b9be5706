#pragma once

#include <optional>

#include "assetgen/sounds/wave.h"

namespace assetgen::sounds {

/// One note of a layer: its oscillator or noise, through its effects and envelope. With a `note`, in hertz, the
/// layer's pitch is a factor on it. Without a `hold`, in seconds, the voice is a drone as long as the looping sound.
Wave RenderVoice(const engine::Value& layer, float note, std::optional<float> hold, Take& take);

}  // namespace assetgen::sounds
