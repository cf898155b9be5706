/*
 * Brings together two things that arrive independently, a spawned object and a loaded material.
 * Both arrivals lead to UseAssets, which does nothing until the two are there.
 */
#include "foundation/spawners/material_spawner.h"

#include "engine/render/mesh_renderer.h"

namespace VorunGames::Spawners {

void MaterialSpawner::OnLifecycleBegin() {
    AbstractLoadedAssetsHandler::OnLifecycleBegin();
    m_spawnProvider = FindInParents<ISpawnProvider>();
    m_spawnProvider->onActivate().AddListener(engine::Bind(this, &MaterialSpawner::HandleSpawn));
}

void MaterialSpawner::OnLifecycleComplete() {
    AbstractLoadedAssetsHandler::OnLifecycleComplete();
    m_spawnProvider->onActivate().RemoveListener(engine::Bind(this, &MaterialSpawner::HandleSpawn));
}

void MaterialSpawner::UseAssets() {
    const auto loaded = FirstAsset<engine::Material>();
    if (!m_target || !loaded || !AssetsAreLoaded()) {
        return;
    }
    for (const auto& renderer : m_target->FindAllInChildren<engine::MeshRenderer>()) {
        for (engine::Ref<engine::Material>& slot : renderer->materials) {
            // A part of the name is enough: "Body" also matches "Body Red". The slot is a
            // reference, so the assignment changes the renderer's own list.
            if (slot && slot->name().find(replace) != std::string::npos) {
                slot = loaded;
            }
        }
    }
}

void MaterialSpawner::HandleSpawn(const engine::Ref<engine::Node>& spawned) {
    // Just the latest object is kept, so a material that loads late reaches that one and none
    // before it.
    m_target = spawned;
    UseAssets();
}

}  // namespace VorunGames::Spawners
