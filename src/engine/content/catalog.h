#pragma once

#include <filesystem>
#include <map>

#include "engine/content/type_builder.h"

namespace engine {

/// Everything that code offers to content: types by name, readers of file formats, and start-up hooks.
/// Each library fills it from one plain function.
class Catalog {
public:
    struct AssetFormat {
        const TypeInfo* type;
        std::unique_ptr<Asset> (*load)(const std::filesystem::path& file);
    };

    /// Gives `root`, which is not active, the components and children that the file describes.
    using ModelFormat = void (*)(const std::filesystem::path& file, Node& root);

    /// Content writes these by their short names.
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>().ShortName(), TypeOf<Types>()), ...);
    }

    /// For types whose short name another has: content writes these in full, as in `VorunGames.Flight.Flight`.
    template <class... Types>
    void AddQualified() {
        (Add(TypeOf<Types>().QualifiedName(), TypeOf<Types>()), ...);
    }

    /// Files with that extension, such as ".png", are assets of class T. `load` throws on a file it cannot read.
    template <class T>
    void AddAssetFormat(const std::string& extension, std::unique_ptr<Asset> (*load)(const std::filesystem::path&)) {
        m_assetFormats.emplace(extension, AssetFormat{&TypeOf<T>(), load});
    }

    /// Files with that extension are templates. They may be assets too.
    void AddModelFormat(const std::string& extension, ModelFormat build) { m_modelFormats.emplace(extension, build); }

    /// Runs once, before the first scene is loaded.
    void AddStartupHook(void (*hook)()) { m_startupHooks.push_back(hook); }

    const TypeInfo* Find(std::string_view name) const;

    /// An unknown name is an error at `where`.
    const TypeInfo& Get(std::string_view name, const Value& where) const;

    const AssetFormat* FindAssetFormat(const std::string& extension) const;
    ModelFormat FindModelFormat(const std::string& extension) const;

    const std::map<std::string, const TypeInfo*, std::less<>>& types() const { return m_types; }
    const std::vector<void (*)()>& startupHooks() const { return m_startupHooks; }

private:
    void Add(const std::string& name, const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> m_types;
    std::map<std::string, AssetFormat> m_assetFormats;
    std::map<std::string, ModelFormat> m_modelFormats;
    std::vector<void (*)()> m_startupHooks;
};

}  // namespace engine
