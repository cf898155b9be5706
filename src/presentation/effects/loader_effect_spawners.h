#pragma once

#include "aircraft/damage/hit.h"
#include "foundation/assets/assets_provider.h"
#include "foundation/pool/pools_manager.h"

/// Spawns pooled copies of the templates that the provider above it loads after it was created. What happens before
/// they have arrived shows nothing.
class LoaderEffectSpawner : public engine::Component {
public:
    engine::Ref<VorunGames::Pool::PoolsManager> poolsManager;

    static void Describe(engine::TypeBuilder<LoaderEffectSpawner>& type);

protected:
    void OnCreated() override;
    virtual void OnTemplatesArrived() = 0;

    VorunGames::AssetsManagement::Assets m_originals;

private:
    void OnAssets(const VorunGames::AssetsManagement::Assets& assets);
};

/// One whose effect appears at the spawner, along the world's axes and with the aircraft's velocity.
class WreckageLoaderSpawner : public LoaderEffectSpawner {
public:
    int prespawn = 1;

    static void Describe(engine::TypeBuilder<WreckageLoaderSpawner>& type);

protected:
    void Spawn();

private:
    void OnTemplatesArrived() override;
};

/// When the wreck is taken away.
class DestroyingLoaderSpawnerWithPool final : public WreckageLoaderSpawner {
    void OnCreated() override;
};

/// When the aircraft's integrity is gone.
class DestructionLoaderSpawnerWithPool final : public WreckageLoaderSpawner {
    void OnCreated() override;
};

/// At every hit.
class HitLoaderSpawnerWithPool final : public LoaderEffectSpawner {
    void OnCreated() override;
    void OnTemplatesArrived() override;
    void OnHit(const VorunGames::DamageModel::Hit& hit);
};

/// Takes a copy of the first template under itself when the list arrives, and whenever it is enabled after that.
class LoaderSpawnerWithPool final : public LoaderEffectSpawner {
    void OnEnabled() override { Spawn(); }
    void OnTemplatesArrived() override { Spawn(); }
    void Spawn();
};
