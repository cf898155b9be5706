#pragma once

#include "engine/scene/node.h"

namespace VorunGames::Outfitting {

/// The longest side of a box round the origin and all meshes of a model, each scaled by its own node but not moved.
float LargestSize(const engine::Node& model);

}  // namespace VorunGames::Outfitting
