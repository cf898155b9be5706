/*
 * Loads assets, templates and scenes on request, and keeps the first two in tables by name, or by
 * the address of the description for assets written in place. Each load runs inside `Transact`,
 * and loads that it sets off nest in the same transaction. New objects are entered in `made`, and
 * what still needs a hook is queued in `unannounced` or `unchecked`. When the outermost load has
 * run, `Commit` works through both queues; if anything throws on the way out, the objects in
 * `made` are destroyed together.
 */
#include "engine/content/content.h"

#include "engine/content/catalog.h"
#include "engine/core/parallel.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Shelf = ContentIndex::Shelf;

constexpr std::string_view kProjectFile = "project";

Content::Project ReadProject(const Value& document) {
    document.AllowKeys({"firstScene", "layers", "keys", "collisions"});
    Content::Project project{document["firstScene"].AsText()};
    Resolver resolver;
    Codec<decltype(project.layers)>::Read(document["layers"], project.layers, resolver);
    Codec<decltype(project.keys)>::Read(document["keys"], project.keys, resolver);
    if (project.layers.size() > 32) {
        document["layers"].Fail("there can be at most 32 layers");
    }
    Codec<decltype(project.collisions)>::Read(document["collisions"], project.collisions, resolver);
    const auto isLayer = [&](const std::string& name) { return std::ranges::count(project.layers, name) > 0; };
    for (const auto& [layer, partners] : project.collisions) {
        // The key is checked as well as its partners: `player: [wall]` needs both `player` and
        // `wall` among the layers.
        if (!isLayer(layer) || !std::ranges::all_of(partners, isLayer)) {
            document["collisions"].Fail("the collisions of \"{}\" name a layer that does not exist", layer);
        }
    }
    return project;
}

/// Runs code that knows nothing of documents, and puts `where` in front of what it throws.
template <class Function>
void Blaming(const std::string& where, const Function& function) {
    // A ContentError goes through unchanged, so nested calls put only one place in front. Any
    // other exception is rewritten: `bad header` thrown for `a.png` becomes `a.png: bad header`.
    try {
        function();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
}

}  // namespace

Content::Content(const Catalog& catalog, const std::filesystem::path& folder) : m_catalog(catalog) {
    m_index.AddFolder(folder);
    m_project = ReadProject(Require(kProjectFile, m_index.Find(kProjectFile) != nullptr, Shelf::Other).document());
}

bool Content::HasAsset(std::string_view name) const {
    const ContentIndex::File* file = m_index.Find(name);
    return file != nullptr && (file->isDocument() ? file->document().Find("type") != nullptr
                                                  : m_catalog.FindAssetFormat(file->path.extension()) != nullptr);
}

bool Content::HasTemplate(std::string_view name) const {
    // The project file has no use for a `type`, so without this exception it would count as a
    // template.
    const ContentIndex::File* file = name != kProjectFile ? m_index.Find(name) : nullptr;
    return file != nullptr && (file->isDocument() ? file->document().Find("type") == nullptr
                                                  : m_catalog.FindModelFormat(file->path.extension()) != nullptr);
}

bool Content::HasScene(std::string_view name) const {
    return m_index.Find(name, Shelf::Scenes) != nullptr;
}

Asset& Content::LoadAsset(std::string_view name) {
    const ContentIndex::File& file = Require(name, HasAsset(name), Shelf::Other);
    // Makes an empty entry on first use. The reference stays good while nested loads add to the
    // map, and an entry emptied by a failed load is simply filled again at the next request.
    Ref<Asset>& asset = m_assets[file.name()];
    if (!asset && file.isDocument()) {
        ReadAsset(asset, file.name(), file.document(), nullptr);
    } else if (!asset) {
        // A file's slow part, such as decoding a picture, waits for the read-ahead of the whole load, so that a
        // model's pictures are decoded side by side.
        const Catalog::AssetFormat& format = *m_catalog.FindAssetFormat(file.path.extension());
        Transact([&] {
            Blaming(file.path,
                    [&] { asset = World::Current().Adopt(format.load(file.path), *format.type, file.name()); });
            m_transaction.made.emplace_back(asset);
            m_transaction.unannounced.emplace_back(asset, file.path.string());
        });
    }
    return *asset;
}

Node& Content::LoadTemplate(std::string_view name) {
    const ContentIndex::File& file = Require(name, HasTemplate(name), Shelf::Other);
    Ref<Node>& root = m_templates[file.name()];
    if (!root) {
        Transact([&] {
            // The table entry is set before the tree is built, so a template that leads back to
            // itself gets this unfinished node instead of being built again without end.
            root = MakeDormantNode(name);
            if (file.isDocument()) {
                const auto authored = TreeBuilder(*this).BuildTemplate(file.document(), *root);
                m_transaction.unchecked.insert(m_transaction.unchecked.end(), authored.begin(), authored.end());
            } else {
                Blaming(file.path, [&] { m_catalog.FindModelFormat(file.path.extension())(file.path, *root); });
            }
        });
    }
    return *root;
}

Object& Content::LoadAny(std::string_view name) {
    // A file can be both, when its extension has a model format and an asset format; the template
    // then wins.
    return HasTemplate(name) ? static_cast<Object&>(LoadTemplate(name)) : LoadAsset(name);
}

Asset& Content::LoadInPlace(const Value& description, const TypeInfo* impliedType) {
    // The key is the address of the description, not its text, so two equal descriptions give two
    // assets. The same description read again gives the one already made.
    Ref<Asset>& asset = m_assetsInPlace[&description];
    if (!asset) {
        ReadAsset(asset, {}, description, impliedType);
    }
    return *asset;
}

std::vector<Ref<Object>> Content::LoadResources(std::string_view prefix) {
    std::vector<Ref<Object>> resources;
    // As one load, so that the pictures of them all are read ahead together.
    Transact([&] {
        for (const auto& [name, file] : m_index.files(Shelf::Other)) {
            // `resourcePath` is the part after the resources folder, with its extension: the
            // prefix `icons/` takes `icons/ok.png`. A matching file that is neither a template nor
            // an asset makes the whole call throw.
            if (file.resourcePath && file.resourcePath->starts_with(prefix)) {
                resources.emplace_back(LoadAny(name));
            }
        }
    });
    return resources;
}

Node& Content::PrepareScene(std::string_view name) {
    const ContentIndex::File& file = Require(name, HasScene(name), Shelf::Scenes);
    Ref<Node> holder;
    Transact([&] {
        // Unlike a template, the holder goes into no table, so each call builds the scene afresh.
        holder = MakeDormantNode(name);
        const auto authored = TreeBuilder(*this).BuildScene(file.document(), *holder);
        m_transaction.unchecked.insert(m_transaction.unchecked.end(), authored.begin(), authored.end());
    });
    return *holder;
}

void Content::CheckAll() {
    for (const auto& [name, file] : m_index.files(Shelf::Other)) {
        // Files of neither kind are passed over here, whereas a name listed under a project key
        // has to load.
        if (HasAsset(name) || HasTemplate(name)) {
            LoadAny(name);
        }
    }
    for (const auto& [key, names] : m_project.keys) {
        for (const std::string& name : names) {
            LoadAny(name);
        }
    }
    for (const auto& [name, file] : m_index.files(Shelf::Scenes)) {
        // Scenes are built only to be checked and are destroyed at once; the assets and templates
        // they brought in stay loaded.
        World::Current().DestroyNow(std::array{Ref<Object>(PrepareScene(name))});
    }
}

void Content::Transact(const std::function<void()>& load) {
    const bool outermost = ++m_transaction.depth == 1;
    try {
        load();
        // Runs while the depth is still 1, so a load started by a hook counts as nested: it adds
        // to the queues that `Commit` is emptying, and its failure undoes the whole load.
        if (outermost) {
            Commit();
        }
    } catch (...) {
        m_hasRefusedAny = true;
        // An inner load only passes the exception on. The outermost one resets the transaction
        // first and then destroys what was made, so the next load starts from depth 0 with empty
        // lists.
        if (--m_transaction.depth == 0) {
            // The tables of what is loaded hold Refs, which this empties.
            World::Current().DestroyNow(std::exchange(m_transaction, {}).made);
        }
        throw;
    }
    if (--m_transaction.depth == 0) {
        m_transaction = {};
    }
}

void Content::Commit() {
    // Either kind of hook may load more.
    while (!m_transaction.unannounced.empty() || !m_transaction.unchecked.empty()) {
        ReadAhead(m_transaction.unannounced);
        // The queue is taken out before the loop because `OnLoaded` may load more assets, which
        // would otherwise grow the vector being walked. Those wait for the next round, where they
        // get their own read-ahead.
        for (const auto& entry : std::exchange(m_transaction.unannounced, {})) {
            Blaming(entry.second, [&] { entry.first->OnLoaded(); });
        }
        // Last first: a mistake is most likely in the override that had the last word.
        const std::vector<TreeBuilder::Authored> unchecked = std::exchange(m_transaction.unchecked, {});
        for (auto authored = unchecked.rbegin(); authored != unchecked.rend(); ++authored) {
            Blaming(authored->fields->where(), [&] { authored->component->CheckContent(); });
        }
    }
}

/// A scene brings in most of its pictures at once, and decoding them one after another made a stall of a quarter of a
/// second.
void Content::ReadAhead(const std::vector<std::pair<Ref<Asset>, std::string>>& assets) {
    std::vector<std::function<void()>> work;
    for (const auto& entry : assets) {
        Blaming(entry.second, [&] {
            // An asset with nothing to read ahead returns an empty function and adds no work.
            if (std::function<void()> reading = entry.first->ReadAhead()) {
                work.push_back(std::move(reading));
            }
        });
    }
    RunInParallel(work);
}

/// `asset` is set before the fields are read, so that assets can refer to each other.
void Content::ReadAsset(Ref<Asset>& asset, const std::string& name, const Value& description,
                        const TypeInfo* impliedType) {
    // A `type` written in the description wins over the implied one.
    const bool implied = impliedType != nullptr && description.Find("type") == nullptr;
    const TypeInfo& type = implied ? *impliedType : m_catalog.Get(description["type"].AsText(), description["type"]);
    std::unique_ptr<Object> object = type.create != nullptr ? type.create() : nullptr;
    // The cast gives null for a null pointer too, so a type that cannot be created is refused in
    // the same way as one that is no asset. This happens before the transaction, while `object`
    // still owns the instance.
    if (dynamic_cast<Asset*>(object.get()) == nullptr) {
        description.Fail("{} is not an asset that a document can describe", type.ShortName());
    }
    Transact([&] {
        asset = World::Current().Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(object.release())), type, name);
        // Entered before the fields are read, so that a mistake in a field also removes this
        // asset.
        m_transaction.made.emplace_back(asset);
        Resolver().ReadFields(type, asset.object(), description, "type");
        m_transaction.unannounced.emplace_back(asset, description.where());
    });
}

Node& Content::MakeDormantNode(std::string_view name) {
    const Ref<Node> node = Node::Create(std::string(name), World::Current().dormantHolder());
    m_transaction.made.emplace_back(node);
    return *node;
}

// The caller works out `exists`, since being in the index is not enough: a file may be there and
// still be no asset. For a missing scene `intro` the message reads `The content has no scene
// "intro".`
const ContentIndex::File& Content::Require(std::string_view name, bool exists, Shelf shelf) const {
    if (!exists) {
        throw ContentError(fmt::format("The content has no {}\"{}\".", shelf == Shelf::Scenes ? "scene " : "", name));
    }
    return *m_index.Find(name, shelf);
}

}  // namespace engine
