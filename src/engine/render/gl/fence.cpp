/*
 * Wraps one OpenGL sync object, which is deleted when it is replaced, waited for or destroyed.
 */
#include "engine/render/gl/fence.h"

#include <cstdint>
#include <utility>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

constexpr GLuint64 kForever = UINT64_MAX;

}  // namespace

Fence::~Fence() {
    Forget();
}

void Fence::Set() {
    Forget();
    m_sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Fence::Wait() {
    if (m_sync != nullptr) {
        // The flush bit sends off commands still queued, as the wait might otherwise never end.
        glClientWaitSync(static_cast<GLsync>(m_sync), GL_SYNC_FLUSH_COMMANDS_BIT, kForever);
        Forget();
    }
}

void Fence::Forget() {
    if (void* sync = std::exchange(m_sync, nullptr)) {
        glDeleteSync(static_cast<GLsync>(sync));
    }
}

}  // namespace engine::gl
