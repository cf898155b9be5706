#pragma once

#include "engine/content/asset_store.h"
#include "engine/prelude.h"
#include "foundation/assets/assets_provider.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::AssetsManagement {

/// Loads assets by key, holds the latest load and announces it. A load that fails is neither held nor announced.
class AdressableAssetsLoader : public engine::Component, public IAssetsProvider {
public:
    /// Finish a load inside LoadAssets.
    bool syncLoad = false;

    static void Describe(engine::TypeBuilder<AdressableAssetsLoader>& type);

    /// Releases what is held, and starts loading everything that matches any of the keys.
    std::shared_ptr<engine::AssetLoad> LoadAssets(std::vector<std::string> keys);

    Utils::VorunEvent<Assets>& onAssets() override { return m_onAssets; }
    const Assets& Current() const override;
    bool IsLoaded() const override { return m_ops != nullptr; }

private:
    void OnLoadDone();

    Utils::VorunEvent<Assets> m_onAssets;
    std::shared_ptr<engine::AssetLoad> m_ops;
    std::vector<std::shared_ptr<engine::AssetLoad>> m_running;
};

/// Loads its keys when it is deployed, so only on an object with a PoolAgent.
class AddressableAssetsLoader final : public AdressableAssetsLoader, public Pool::IPoolElement {
public:
    std::vector<std::string> addresses;

    static void Describe(engine::TypeBuilder<AddressableAssetsLoader>& type);

    void OnDeploy() override { LoadAssets(addresses); }
};

/// Loads its references when it is deployed, so only on an object with a PoolAgent.
class ReferencedAssetsLoader final : public AdressableAssetsLoader, public Pool::IPoolElement {
public:
    std::vector<engine::AssetReference> references;

    static void Describe(engine::TypeBuilder<ReferencedAssetsLoader>& type);

    void OnDeploy() override;
};

}  // namespace VorunGames::AssetsManagement
