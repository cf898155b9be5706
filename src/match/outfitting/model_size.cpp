#include "match/outfitting/model_size.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace VorunGames::Outfitting {

float LargestSize(const engine::Node& model) {
    engine::Bounds merged;
    for (const auto& renderer : model.FindAllInChildren<engine::MeshRenderer>()) {
        const engine::Bounds& box = renderer->mesh->bounds();
        merged.Enclose({box.center, box.size * renderer->node().localScale()});
    }
    const engine::Vec3 size = merged.size * model.localScale();
    return std::max({size.x, size.y, size.z});
}

}  // namespace VorunGames::Outfitting
