#pragma once

#include "engine/content/value.h"
#include "engine/core/signal.h"
#include "engine/scene/system.h"

namespace engine {

/// A field that names an asset or a template without loading it. Content that names none is refused.
struct AssetReference {
    std::string name;
};

void ReadPlain(const Value& value, AssetReference& out);

/// One request to the asset store. Letting go of the last pointer to it releases it, finished or not.
class AssetLoad {
public:
    /// Raised once, when the load has succeeded or failed.
    Signal<> onDone;

    bool done() const { return m_done; }
    bool failed() const { return m_failed; }

    /// Assets and templates, in the order of the keys, each once. Empty unless the load has succeeded.
    const std::vector<Ref<Object>>& assets() const { return m_assets; }

    /// Finishes the load inside this call.
    void Complete();

private:
    friend class AssetStore;

    void Fetch(const std::string& key);

    std::vector<std::string> m_keys;
    std::vector<Ref<Object>> m_assets;
    bool m_done = false;
    bool m_failed = false;
};

/// Loads by key: a key of the project file, or else the name of an asset or a template. A load finishes in the next
/// frame. One that fails logs an error that names the key.
class AssetStore final : public System {
public:
    std::shared_ptr<AssetLoad> Load(std::vector<std::string> keys);

    /// How many loads have not been released.
    std::size_t heldCount() const;

    /// Whether a load that is still held waits for its frame.
    bool busy() const;

    void Run(Stage stage) override;

private:
    std::vector<std::weak_ptr<AssetLoad>> m_loads;
    std::vector<std::weak_ptr<AssetLoad>> m_unfinished;
};

}  // namespace engine
