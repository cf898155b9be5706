/*
 * Reduces a model to one number, the greatest of the three sides of its scaled mesh size.
 */
#include "match/outfitting/model_size.h"

#include "presentation/hud/mesh_bounds.h"

namespace VorunGames::Outfitting {

float LargestSize(const engine::Node& model) {
    const engine::Vec3 size = UI::ScaledMeshSize(model);
    return std::max({size.x, size.y, size.z});
}

}  // namespace VorunGames::Outfitting
