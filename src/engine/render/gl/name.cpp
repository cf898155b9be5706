/*
 * Makes and deletes objects of the graphics library, with the stored kind choosing the call, so
 * the destructor's switch has to mirror the constructor's.
 */
#include "engine/render/gl/name.h"

#include <GLES3/gl3.h>

namespace engine::gl {

// Each glGen call reserves one name, and the object behind it takes shape when it is first bound;
// glCreateProgram makes its object at once.
Name::Name(Kind kind) : m_kind(kind) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &m_name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &m_name);
            break;
        case Kind::Texture:
            glGenTextures(1, &m_name);
            break;
        case Kind::Sampler:
            glGenSamplers(1, &m_name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &m_name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &m_name);
            break;
        case Kind::Program:
            m_name = glCreateProgram();
            break;
    }
}

// A moved-from Name holds 0, which each of these delete calls ignores, so an object is deleted
// once, by its last owner.
Name::~Name() {
    switch (m_kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &m_name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &m_name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &m_name);
            break;
        case Kind::Sampler:
            glDeleteSamplers(1, &m_name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &m_name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &m_name);
            break;
        case Kind::Program:
            glDeleteProgram(m_name);
            break;
    }
}

}  // namespace engine::gl
