/*
 * Keeps registered types in a table by name and looks up file readers by extension, answering null
 * for what is unknown, except in `Get`, which fails at the given value.
 */
#include "engine/content/catalog.h"

namespace engine {

void Catalog::Add(const std::string& name, const TypeInfo& type) {
    // `emplace` leaves an existing entry alone and returns it, so adding the same type twice
    // passes, while a second type under a taken name fails.
    if (m_types.emplace(name, &type).first->second != &type) {
        Fail("Two types are registered as {}.", name);
    }
}

const TypeInfo* Catalog::Find(std::string_view name) const {
    const auto found = m_types.find(name);
    return found != m_types.end() ? found->second : nullptr;
}

const TypeInfo& Catalog::Get(std::string_view name, const Value& where) const {
    const TypeInfo* type = Find(name);
    if (type == nullptr) {
        where.Fail("there is no type \"{}\"", name);
    }
    return *type;
}

const Catalog::AssetFormat* Catalog::FindAssetFormat(const std::string& extension) const {
    const auto found = m_assetFormats.find(extension);
    return found != m_assetFormats.end() ? &found->second : nullptr;
}

Catalog::ModelFormat Catalog::FindModelFormat(const std::string& extension) const {
    const auto found = m_modelFormats.find(extension);
    return found != m_modelFormats.end() ? found->second : nullptr;
}

}  // namespace engine
