#pragma once

#include "engine/prelude.h"
#include "foundation/assets/assets_provider.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::AssetsManagement {

/// Gets the assets of the nearest provider above it: when they arrive, and again at each activation.
/// A subclass that overrides a life-cycle hook calls this one's.
class AbstractLoadedAssetsHandler : public engine::Component, public Pool::IPoolElement {
public:
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

protected:
    /// While true, a list that arrives is kept but not used.
    virtual bool AssetsInUsing() const = 0;
    virtual void UseAssets() = 0;
    virtual void OnAssets(const Assets& assets);

    bool AssetsAreLoaded() const { return m_assetsProvider && m_assetsProvider->IsLoaded(); }

    /// Empty when there is none, or when it is of another class.
    template <class T>
    engine::Ref<T> FirstAsset() const {
        return m_assets.empty() ? nullptr : m_assets.front().As<T>();
    }

    Assets m_assets;
    engine::Ref<IAssetsProvider> m_assetsProvider;
};

}  // namespace VorunGames::AssetsManagement
