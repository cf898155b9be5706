#pragma once

#include <filesystem>

#include "engine/content/value.h"

/// Each generator reads one description and writes what it describes into `folder`. Content finds the files by
/// their names, so those are unique across all art. The same description always gives the same bytes.
namespace assetgen {

void GenerateModels(const engine::Value& description, const std::filesystem::path& folder);
void GeneratePictures(const engine::Value& description, const std::filesystem::path& folder);
void GenerateSounds(const engine::Value& description, const std::filesystem::path& folder);
void GenerateTerrain(const engine::Value& description, const std::filesystem::path& folder);

}  // namespace assetgen
