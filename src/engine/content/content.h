#pragma once

#include <functional>
#include <unordered_map>

#include "engine/content/content_index.h"
#include "engine/content/tree_builder.h"
#include "engine/scene/asset.h"
#include "engine/scene/system.h"

namespace engine {

class Catalog;

/// Loads assets, templates and scenes by name. A document with a `type` is an asset; any other is a template.
/// Each is loaded on first use and then kept. A load that fails throws a ContentError and leaves nothing behind.
class Content final : public System {
public:
    /// What the file `project` says.
    struct Project {
        std::string firstScene;
        std::vector<std::string> layers;

        /// The asset store's keys that do not simply name one file.
        std::map<std::string, std::vector<std::string>, std::less<>> keys;

        /// For a layer, the layers that it collides with. Each pair holds both ways.
        std::map<std::string, std::vector<std::string>, std::less<>> collisions;
    };

    Content(const Catalog& catalog, const std::filesystem::path& folder);

    const Catalog& catalog() const { return m_catalog; }
    const Project& project() const { return m_project; }
    ContentIndex& index() { return m_index; }

    bool HasAsset(std::string_view name) const;
    bool HasTemplate(std::string_view name) const;
    bool HasScene(std::string_view name) const;

    /// An asset of class T, or for Node a template.
    template <class T>
    Ref<T> Load(std::string_view name) {
        if constexpr (std::same_as<T, Node>) {
            return LoadTemplate(name);
        } else {
            const Ref<T> asset = dynamic_cast<T*>(&LoadAsset(name));
            if (!asset) {
                Fail("\"{}\" is another kind of asset.", name);
            }
            return asset;
        }
    }

    Asset& LoadAsset(std::string_view name);
    Node& LoadTemplate(std::string_view name);

    /// The template of that name if there is one, or else the asset.
    Object& LoadAny(std::string_view name);

    /// The asset that `description` writes out in the middle of another document.
    Asset& LoadInPlace(const Value& description, const TypeInfo* impliedType);

    /// Everything in the resources folder whose path there begins with `prefix`, in order of name.
    std::vector<Ref<Object>> LoadResources(std::string_view prefix);

    /// A node that is never active, with the scene's roots as its children. The caller destroys it.
    Node& PrepareScene(std::string_view name);

    /// Whether any load has failed so far.
    bool hasRefusedAny() const { return m_hasRefusedAny; }

    /// Loads every asset, template and scene, and throws at the first mistake.
    void CheckAll();

private:
    /// What the loads now under way have made. It is all kept, or all undone, when the outermost of them ends.
    struct Transaction {
        int depth = 0;
        std::vector<Ref<Object>> made;
        std::vector<std::pair<Ref<Asset>, std::string>> unannounced;  ///< With where each comes from.
        std::vector<TreeBuilder::Authored> unchecked;
    };

    void Transact(const std::function<void()>& load);
    void Commit();
    void ReadAhead(const std::vector<std::pair<Ref<Asset>, std::string>>& assets);
    void ReadAsset(Ref<Asset>& asset, const std::string& name, const Value& description, const TypeInfo* impliedType);
    Node& MakeDormantNode(std::string_view name);
    const ContentIndex::File& Require(std::string_view name, bool exists, ContentIndex::Shelf shelf) const;

    const Catalog& m_catalog;
    ContentIndex m_index;
    Project m_project;
    std::map<std::string, Ref<Asset>, std::less<>> m_assets;
    std::map<std::string, Ref<Node>, std::less<>> m_templates;
    std::unordered_map<const Value*, Ref<Asset>> m_assetsInPlace;
    Transaction m_transaction;
    bool m_hasRefusedAny = false;
};

}  // namespace engine
