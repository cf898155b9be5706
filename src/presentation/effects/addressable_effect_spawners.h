#pragma once

#include "aircraft/damage/damage_providers.h"
#include "foundation/assets/abstract_loaded_assets_handler.h"
#include "foundation/pool/pools_manager.h"
#include "foundation/spawners/spawn_provider.h"

namespace VorunGames::Spawners {

/// Spawns one of the loaded templates, from its pool, when something happens to the pooled aircraft that it sits in.
/// What happens before the templates have arrived shows nothing.
class AddressableEffectSpawner : public AssetsManagement::AbstractLoadedAssetsHandler, public SpawnProvider {
public:
    engine::Ref<Pool::PoolsManager> poolsManager;
    int prespawn = 0;  ///< Copies added to each template's pool whenever the list is delivered.

    static void Describe(engine::TypeBuilder<AddressableEffectSpawner>& type);

protected:
    bool AssetsInUsing() const override { return true; }
    void UseAssets() override {}
    void OnAssets(const AssetsManagement::Assets& assets) override;
};

/// One whose effect appears at the spawner, with the aircraft's velocity.
class WreckageEffectSpawner : public AddressableEffectSpawner {
public:
    bool asChild = true;

    static void Describe(engine::TypeBuilder<WreckageEffectSpawner>& type);

protected:
    void Spawn();
};

/// When the wreck is taken away.
class DestroyingAddressablePoolSpawner final : public WreckageEffectSpawner {
public:
    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

private:
    engine::Ref<DamageModel::IDestroyProvider> m_destroyProvider;
};

/// When the aircraft's integrity is gone.
class DestructingAddressablePoolSpawner final : public WreckageEffectSpawner {
public:
    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

private:
    engine::Ref<DamageModel::IDestructionProvider> m_destructionProvider;
};

/// At every hit, until the wreck is taken away.
class HitAddressablePoolSpawner final : public AddressableEffectSpawner {
public:
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    void OnHit(const DamageModel::Hit& hit);
    void OnDestroy() { SetEnabled(false); }

    engine::Ref<DamageModel::IHitProvider> m_hitProvider;
    engine::Ref<DamageModel::IDestroyProvider> m_destroyProvider;
};

}  // namespace VorunGames::Spawners
