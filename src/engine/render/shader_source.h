#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where the content keeps the shader of that name. Throws if it has none.
const std::filesystem::path& ShaderFile(std::string_view name);

/// The shader's text, with each line `#include "other"` replaced by that shader's text.
std::string ShaderSource(std::string_view name);

}  // namespace engine
