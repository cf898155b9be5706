#pragma once

#include "foundation/assets/abstract_loaded_assets_handler.h"
#include "foundation/pool/pools_manager.h"
#include "foundation/spawners/spawn_provider.h"

namespace VorunGames::Spawners {

/// Clones the first asset of every load of the provider above it, as its own child.
class AddressableSpawner final : public engine::Component, public SpawnProvider {
public:
    void HandleAssets(const AssetsManagement::Assets& assets);

private:
    void OnCreated() override;
};

/// Takes a pooled copy of one of the loaded templates when they arrive, and at each activation after that.
class AddressablePoolSpawner final : public AssetsManagement::AbstractLoadedAssetsHandler, public SpawnProvider {
public:
    engine::Ref<Pool::PoolsManager> poolsManager;
    bool asChild = true;

    static void Describe(engine::TypeBuilder<AddressablePoolSpawner>& type);

    void Spawn();

private:
    bool AssetsInUsing() const override { return false; }
    void UseAssets() override { Spawn(); }
};

}  // namespace VorunGames::Spawners
