#pragma once

#include "foundation/assets/abstract_loaded_assets_handler.h"
#include "foundation/spawners/spawn_provider.h"

namespace VorunGames::Spawners {

/// Puts a loaded material on each object that the spawner above it activates, whichever of the two comes last.
class MaterialSpawner final : public AssetsManagement::AbstractLoadedAssetsHandler {
public:
    /// The materials whose names hold this text are replaced.
    std::string replace;

    static void Describe(engine::TypeBuilder<MaterialSpawner>& type) {
        type.Field("replace", &MaterialSpawner::replace);
    }

    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

private:
    bool AssetsInUsing() const override { return false; }
    void UseAssets() override;
    void HandleSpawn(const engine::Ref<engine::Node>& spawned);

    engine::Ref<engine::Node> m_target;
    engine::Ref<ISpawnProvider> m_spawnProvider;
};

}  // namespace VorunGames::Spawners
