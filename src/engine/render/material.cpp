/*
 * Holds a material's fixed fields and its named extra values, which live in one map per type.
 * Describe lists them all, and Copy walks that same list, so the two stay in step.
 */
#include "engine/render/material.h"

#include "engine/content/type_builder.h"
#include "engine/render/shader_source.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A name that is not in the map gives a value-initialised result: 0, the default Color or an empty
// Ref. Nothing is inserted.
template <class Map>
typename Map::mapped_type Get(const Map& parameters, std::string_view name) {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : typename Map::mapped_type{};
}

// The key becomes a string only when a name is new; later changes find it by its view.
template <class Map>
void Set(Map& parameters, std::string_view name, const typename Map::mapped_type& value) {
    if (const auto found = parameters.find(name); found != parameters.end()) {
        found->second = value;
    } else {
        parameters.emplace(name, value);
    }
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("metallic", &Material::metallic)
        .Field("roughness", &Material::roughness)
        .Field("emission", &Material::emission)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("order", &Material::order)
        .Field("floats", &Material::m_floats)
        .Field("colors", &Material::m_colors)
        .Field("textures", &Material::m_textures);
}

float Material::GetFloat(std::string_view parameter) const {
    return Get(m_floats, parameter);
}

Color Material::GetColor(std::string_view parameter) const {
    return Get(m_colors, parameter);
}

Ref<Texture> Material::GetTexture(std::string_view parameter) const {
    return Get(m_textures, parameter);
}

void Material::SetFloat(std::string_view parameter, float value) {
    Set(m_floats, parameter, value);
}

Ref<Material> Material::Copy() const {
    const Ref<Material> copy = World::Current().MakeAsset<Material>(name());
    // A field left out of Describe would keep its default in the copy.
    for (const auto& field : type()->fields) {
        field->Copy(static_cast<const Object*>(this), copy.object(), CloneMap());
    }
    return copy;
}

void Material::OnLoaded() {
    // The result is dropped: if ShaderFile throws for this name, it does so while content loads,
    // not at the first draw.
    ShaderFile(shader);
}

}  // namespace engine
