#pragma once

#include "assetgen/models/model.h"

namespace assetgen::models {

/// Writes binary glTF, in that format's right-handed space. The coarse level is the mesh "Body lod1", on no node.
void WriteGlb(const Model& model, const std::filesystem::path& file);

}  // namespace assetgen::models
