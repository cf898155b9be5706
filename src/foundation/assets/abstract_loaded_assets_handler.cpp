/*
 * Brings a provider's assets to the subclass by two routes that meet in OnAssets: a listener for
 * loads still to come, and OnDefaults for one that has already finished.
 */
#include "foundation/assets/abstract_loaded_assets_handler.h"

namespace VorunGames::AssetsManagement {

void AbstractLoadedAssetsHandler::OnLifecycleBegin() {
    m_assetsProvider = FindInParents<IAssetsProvider>(engine::Search::IncludeInactive);
    m_assetsProvider->onAssets().AddListener(engine::Bind(this, &AbstractLoadedAssetsHandler::OnAssets));
}

void AbstractLoadedAssetsHandler::OnDefaults() {
    if (AssetsAreLoaded()) {
        OnAssets(m_assetsProvider->Current());
    }
}

void AbstractLoadedAssetsHandler::OnLifecycleComplete() {
    m_assetsProvider->onAssets().RemoveListener(engine::Bind(this, &AbstractLoadedAssetsHandler::OnAssets));
}

void AbstractLoadedAssetsHandler::OnAssets(const Assets& assets) {
    // Stored before the test, so an inactive handler has the newest list as well.
    m_assets = assets;
    if (activeAndEnabled() && !AssetsInUsing()) {
        UseAssets();
    }
}

}  // namespace VorunGames::AssetsManagement
