/*
 * Starts loads, keeps the running ones alive and publishes each that succeeds. LoadAssets puts a
 * load into m_running; OnLoadDone takes it out and makes it m_ops, from which IsLoaded and Current
 * answer. The subclasses only supply the keys.
 */
#include "foundation/assets/assets_loaders.h"

namespace VorunGames::AssetsManagement {

void AdressableAssetsLoader::Describe(engine::TypeBuilder<AdressableAssetsLoader>& type) {
    type.Field("syncLoad", &AdressableAssetsLoader::syncLoad);
}

std::shared_ptr<engine::AssetLoad> AdressableAssetsLoader::LoadAssets(std::vector<std::string> keys) {
    // From here until a load succeeds, IsLoaded is false and Current gives an empty list.
    m_ops.reset();
    std::shared_ptr<engine::AssetLoad> load = engine::Service<engine::AssetStore>().Load(std::move(keys));
    m_running.push_back(load);
    // The load must be listed and listened to before Complete, since OnLoadDone looks for it in
    // m_running.
    load->onDone.AddListener(engine::Bind(this, &AdressableAssetsLoader::OnLoadDone));
    if (syncLoad) {
        load->Complete();
    }
    return load;
}

const Assets& AdressableAssetsLoader::Current() const {
    static const Assets none;
    return IsLoaded() ? m_ops->assets() : none;
}

void AdressableAssetsLoader::OnLoadDone() {
    // The event does not say which load it came from, so it is found by its state.
    const auto done = std::find_if(m_running.begin(), m_running.end(), [](const auto& load) { return load->done(); });
    // A copy, as erasing the entry would otherwise invalidate it.
    const std::shared_ptr<engine::AssetLoad> load = *done;
    m_running.erase(done);
    if (!load->failed()) {
        // Set before the announcement, so that a listener that asks Current gets the new assets.
        m_ops = load;
        m_onAssets.Invoke(load->assets());
    }
}

void AddressableAssetsLoader::Describe(engine::TypeBuilder<AddressableAssetsLoader>& type) {
    type.Base<AdressableAssetsLoader>().Field("addresses", &AddressableAssetsLoader::addresses);
}

void ReferencedAssetsLoader::Describe(engine::TypeBuilder<ReferencedAssetsLoader>& type) {
    type.Base<AdressableAssetsLoader>().Field("references", &ReferencedAssetsLoader::references);
}

void ReferencedAssetsLoader::OnDeploy() {
    std::vector<std::string> keys;
    for (const engine::AssetReference& reference : references) {
        keys.push_back(reference.name);
    }
    LoadAssets(std::move(keys));
}

}  // namespace VorunGames::AssetsManagement
