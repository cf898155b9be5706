#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/name.h"

namespace engine::gl {

/// The switches with which a shader can be compiled; each defines the macro of its name in capitals.
struct Features {
    bool textured = false;
    bool shadowed = false;
    bool lamps = false;
    bool blurred = false;
    bool jagged = false;
    bool veiled = false;

    auto operator<=>(const Features&) const = default;
};

/// A compiled shader.
class Program {
public:
    static constexpr int kTextureUnit = 0;
    static constexpr int kShadowUnit = 1;

    /// A uniform that the engine does not know, which a material fills by its name.
    struct Parameter {
        enum class Kind { Float, Color, Texture };

        std::string name;
        Kind kind = Kind::Float;
        int location = 0;
        int unit = 0;
    };

    /// The uniforms that the engine fills. Setting one that the shader lacks does nothing.
    enum Uniform {
        Model,
        NormalMatrix,
        Color,
        Metallic,
        Roughness,
        Emission,
        Blended,
        Fogged,
        Additive,
        Size,
        Range,
        Blink,
        Fade,
        Sepia,
        Blur,
        TextureSampler,
        ShadowSampler,
        UniformCount
    };

    /// Throws an Error with the compiler's complaint.
    Program(const std::string& name, const std::string& source, Features features);

    void Use() const;

    void Set(Uniform uniform, float value) const;
    void Set(Uniform uniform, const Vec2& value) const;
    void Set(Uniform uniform, const Vec4& value) const;
    void Set(Uniform uniform, const glm::mat3& value) const;
    void Set(Uniform uniform, const Mat4& value) const;

    const std::vector<Parameter>& parameters() const { return m_parameters; }

private:
    void FindUniforms(const std::string& shaderName);

    Name m_name{Name::Kind::Program};
    std::array<int, UniformCount> m_locations{};
    std::vector<Parameter> m_parameters;
};

}  // namespace engine::gl
