/*
 * Loads assets by key in the Loading stage and tells listeners when each load is done. `Load` only
 * queues the request and returns the load, which its callers own: the store keeps weak pointers,
 * so a load that everyone has dropped is neither completed nor counted.
 */
#include "engine/content/asset_store.h"

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace engine {

void ReadPlain(const Value& value, AssetReference& out) {
    const Content& content = Service<Content>();
    if (!content.HasAsset(value.AsText()) && !content.HasTemplate(value.AsText())) {
        value.Fail("there is no template or asset \"{}\"", value.AsText());
    }
    out.name = value.AsText();
}

void AssetLoad::Complete() {
    if (std::exchange(m_done, true)) {
        return;
    }
    for (const std::string& key : m_keys) {
        try {
            Fetch(key);
        } catch (const ContentError& error) {
            m_failed = true;
            // One bad key fails the whole load: what was fetched is dropped and the remaining keys
            // are not tried. `onDone` is still invoked.
            m_assets.clear();
            Log::Error("The key \"{}\" cannot be loaded. {}", key, error.what());
            break;
        }
    }
    // A listener may release this load.
    std::exchange(onDone, {}).Invoke();
}

void AssetLoad::Fetch(const std::string& key) {
    Content& content = Service<Content>();
    const auto group = content.project().keys.find(key);
    // A key that the project does not list as a group is itself the name of the asset.
    for (const std::string& name : group != content.project().keys.end() ? group->second : std::vector{key}) {
        const Ref<Object> asset = content.LoadAny(name);
        // Names shared between groups are held once.
        if (std::find(m_assets.begin(), m_assets.end(), asset) == m_assets.end()) {
            m_assets.push_back(asset);
        }
    }
}

std::shared_ptr<AssetLoad> AssetStore::Load(std::vector<std::string> keys) {
    auto load = std::make_shared<AssetLoad>();
    load->m_keys = std::move(keys);
    std::erase_if(m_loads, [](const auto& other) { return other.expired(); });
    m_loads.push_back(load);
    m_unfinished.push_back(load);
    return load;
}

std::size_t AssetStore::heldCount() const {
    return std::count_if(m_loads.begin(), m_loads.end(), [](const auto& load) { return !load.expired(); });
}

bool AssetStore::busy() const {
    return std::any_of(m_unfinished.begin(), m_unfinished.end(), [](const auto& load) { return !load.expired(); });
}

void AssetStore::Run(Stage stage) {
    if (stage != Stage::Loading) {
        return;
    }
    // The queue is emptied first, so a load requested by a listener waits for the next Loading
    // stage and does not disturb this loop.
    for (const std::weak_ptr<AssetLoad>& waiting : std::exchange(m_unfinished, {})) {
        if (const std::shared_ptr<AssetLoad> load = waiting.lock()) {
            Guarded([&] { load->Complete(); });
        }
    }
}

}  // namespace engine
