#pragma once

#include <map>

#include "engine/render/texture.h"
#include "engine/render/triangle_batch.h"

namespace engine {

template <class T>
class TypeBuilder;

/// The look of a surface: a shader and its values. All who use a material see every change to it.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// A file of content/shaders, without its extension.
    std::string shader = "lit";

    Color color;
    Ref<Texture> texture;
    float metallic = 0;
    float roughness = 0.5F;
    Color emission{0, 0, 0};  ///< May be brighter than white.
    Blend blend = Blend::Opaque;
    bool doubleSided = false;

    /// Lower is drawn earlier, among solid things and among blended ones.
    int order = 0;

    /// Further values, for the shader's uniforms of the same names. One that was never set reads as 0 or as white.
    float GetFloat(std::string_view parameter) const;
    Color GetColor(std::string_view parameter) const;
    Ref<Texture> GetTexture(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);

    /// A material of the same name and look that can be changed on its own. It lasts until it is destroyed.
    Ref<Material> Copy() const;

    void OnLoaded() override;

private:
    template <class T>
    using Parameters = std::map<std::string, T, std::less<>>;

    Parameters<float> m_floats;
    Parameters<Color> m_colors;
    Parameters<Ref<Texture>> m_textures;
};

}  // namespace engine
