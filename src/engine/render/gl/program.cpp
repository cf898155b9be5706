/*
 * Builds one variant of a shader from a single source text, compiled once as the vertex stage and
 * once as the fragment stage, with macros that tell the two and the features apart. After linking,
 * the constructor looks up the uniforms: those named here go to fixed slots, and the rest become
 * the shader's own parameters. Set writes to whichever program is current, so Use has to come
 * first.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace engine::gl {
namespace {

// A name's place here is its slot in m_locations, which Set indexes by Uniform, so both have to
// keep the same order: "uSize" is the tenth name and fills slot 9.
constexpr std::array<std::string_view, Program::UniformCount> kUniformNames{
    "uModel", "uNormalMatrix", "uColor", "uMetallic", "uRoughness", "uEmission", "uBlended", "uFogged",   "uAdditive",
    "uSize",  "uRange",        "uBlink", "uFade",     "uSepia",     "uBlur",     "uTexture", "uShadowMap"};

std::string Preamble(GLenum stage, Features features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const auto& [on, macro] : {std::pair{stage == GL_VERTEX_SHADER, "VERTEX"},
                                    {features.textured, "TEXTURED"},
                                    {features.shadowed, "SHADOWED"},
                                    {features.lamps, "LAMPS"},
                                    {features.blurred, "BLURRED"},
                                    {features.jagged, "JAGGED"},
                                    {features.veiled, "VEILED"}}) {
        if (on) {
            text += fmt::format("#define {}\n", macro);
        }
    }
    // Restarts the count, so that the compiler's remarks give line numbers of the source and not
    // of the text with its preamble.
    return text + "#line 1\n";
}

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // An attached shader is only flagged for deletion here and goes with the program.
    glDeleteShader(shader);
    return remarks.data();
}

}  // namespace

Program::Program(const std::string& name, const std::string& source, Features features) {
    std::string remarks;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        remarks += Attach(m_name, stage, Preamble(stage, features) + source);
    }
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail too, so this one check covers both, and
    // the message joins the remarks of all three steps.
    if (linked == GL_FALSE) {
        std::array<char, 2048> linkRemarks{};
        glGetProgramInfoLog(m_name, linkRemarks.size(), nullptr, linkRemarks.data());
        Fail("the shader '{}' does not compile:\n{}{}", name, remarks, linkRemarks.data());
    }
    // The glUniform1i calls below and in FindUniforms write to the current program.
    Use();
    FindUniforms(name);
    glUniform1i(m_locations[TextureSampler], kTextureUnit);
    glUniform1i(m_locations[ShadowSampler], kShadowUnit);
}

void Program::FindUniforms(const std::string& shaderName) {
    // OpenGL ignores writes to location -1, so setting a uniform that this variant lacks does
    // nothing.
    m_locations.fill(-1);
    int nextUnit = kShadowUnit + 1;
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, index, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(m_name, name.data());
        const auto* known = std::find(kUniformNames.begin(), kUniformNames.end(), name.data());
        if (location < 0) {
            continue;  // A member of the frame's block.
        }
        if (known != kUniformNames.end()) {
            m_locations.at(known - kUniformNames.begin()) = location;
        } else if (type == GL_FLOAT) {
            m_parameters.push_back({name.data(), Parameter::Kind::Float, location});
        } else if (type == GL_FLOAT_VEC4) {
            m_parameters.push_back({name.data(), Parameter::Kind::Color, location});
        } else if (type == GL_SAMPLER_2D) {
            // Each of the shader's own samplers gets a unit for good, counting up from the one
            // after kShadowUnit.
            glUniform1i(location, nextUnit);
            m_parameters.push_back({name.data(), Parameter::Kind::Texture, location, nextUnit++});
        } else {
            Fail("the parameter '{}' of the shader '{}' is not a float, a vec4 or a sampler2D", name.data(),
                 shaderName);
        }
    }
}

void Program::Use() const {
    glUseProgram(m_name);
}

void Program::Set(Uniform uniform, float value) const {
    glUniform1f(m_locations[uniform], value);
}

void Program::Set(Uniform uniform, const Vec2& value) const {
    glUniform2fv(m_locations[uniform], 1, &value.x);
}

void Program::Set(Uniform uniform, const Vec4& value) const {
    glUniform4fv(m_locations[uniform], 1, &value.x);
}

// GL_FALSE means no transposing: glm stores matrices column by column, as OpenGL reads them.
void Program::Set(Uniform uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(m_locations[uniform], 1, GL_FALSE, &value[0].x);
}

void Program::Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(m_locations[uniform], 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
