#pragma once

#include <filesystem>

#include "assetgen/sounds/wave.h"

namespace assetgen::sounds {

/// Has espeak-ng say `line` in a `voice`, which is {name, pitch, speed}. `scratch` is a file that it may use meanwhile.
Samples Speak(const engine::Value& line, const engine::Value& voice, float rate, const std::filesystem::path& scratch);

}  // namespace assetgen::sounds
