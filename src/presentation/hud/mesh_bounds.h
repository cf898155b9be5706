#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace VorunGames::UI {

/// The box around the origin and every active mesh at or below `root`, each taken in its own coordinates.
inline engine::Bounds MeshBounds(const engine::Node& root) {
    engine::Bounds bounds;
    for (const auto& renderer : root.FindAllInChildren<engine::MeshRenderer>()) {
        if (renderer->mesh) {
            bounds.Enclose(renderer->mesh->bounds());
        }
    }
    return bounds;
}

/// The size of the box around the origin and every active mesh at or below `root`, each at its own node's scale but
/// not moved, and the whole at the scale of `root`.
inline engine::Vec3 ScaledMeshSize(const engine::Node& root) {
    engine::Bounds bounds;
    for (const auto& renderer : root.FindAllInChildren<engine::MeshRenderer>()) {
        if (renderer->mesh) {
            const engine::Bounds& box = renderer->mesh->bounds();
            bounds.Enclose({box.center, box.size * renderer->node().localScale()});
        }
    }
    return bounds.size * root.localScale();
}

/// Whether no mesh has gone into the box yet.
inline bool HasNoSize(const engine::Bounds& bounds) {
    return engine::SqrLength(bounds.size) < 1e-10F;
}

}  // namespace VorunGames::UI
