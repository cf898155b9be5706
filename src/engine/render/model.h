#pragma once

#include <filesystem>

#include "engine/scene/node.h"

namespace engine {

/// Gives `root` the nodes of a .glb file as its children, with a MeshRenderer for each mesh.
///
/// A mesh called "X lod1" is the coarse level of the mesh "X". In a file that has any, `root` gets a DetailGroup, and
/// the meshes without one are left out at the coarse level.
void BuildModel(const std::filesystem::path& file, Node& root);

}  // namespace engine
