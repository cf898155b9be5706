#pragma once

#include <utility>

/// The half of the renderer that needs a current OpenGL ES 3.0 context: the Painter and what it draws with.
namespace engine::gl {

/// Owns one object of the graphics library.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Sampler, Renderbuffer, Framebuffer, Program };

    explicit Name(Kind kind);
    Name(Name&& other) noexcept : m_kind(other.m_kind), m_name(std::exchange(other.m_name, 0)) {}
    Name& operator=(Name&&) = delete;
    ~Name();

    operator unsigned() const { return m_name; }

private:
    Kind m_kind;
    unsigned m_name = 0;
};

}  // namespace engine::gl
