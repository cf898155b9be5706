#pragma once

#include <filesystem>

#include "assetgen/terrain/field.h"

namespace assetgen::terrain {

/// Writes every second sample as a 16-bit grey PNG, north at the top, in which white stands for `ceiling`.
void WriteHeightPicture(const Field& heights, float ceiling, const std::filesystem::path& file);

}  // namespace assetgen::terrain
