/*
 * Makes the surfaces that are drawn into and switches between them. A Target's framebuffer writes
 * into its texture; a SceneTarget adds depth and, with several samples, a colour buffer that
 * Resolve averages into the Target it holds. Drawing begins with DrawInto or DrawIntoScreen, and a
 * multisampled scene needs Resolve before its picture is read.
 */
#include "engine/render/gl/target.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// Every implementation offers this many.
constexpr GLsizei kSamples = 4;

GLenum Storage(Target::Format format) {
    return format == Target::Format::Depth ? GL_DEPTH_COMPONENT16 : GL_RGBA8;
}

void Bind(GLuint framebuffer, PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer's state, so it has to follow each switch to
    // another size.
    glViewport(0, 0, size.x, size.y);
}

void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum storage, PixelSize size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Target::Target(PixelSize size, Format format) : m_size(size), m_format(format) {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, Storage(format), size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Depth) {
        // A lookup now compares a reference depth with the stored one and gives the outcome, not
        // the depth, so the shader needs a shadow sampler.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    // Attaching acts on the bound framebuffer, so this must come first.
    DrawInto();
    glFramebufferTexture2D(GL_FRAMEBUFFER, format == Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, m_texture, 0);
}

void Target::DrawInto() const {
    Bind(m_framebuffer, m_size);
}

void Target::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // A sampler object left on the unit would override the filter, wrapping and comparison set on
    // the texture.
    glBindSampler(unit, 0);
}

SceneTarget::SceneTarget(PixelSize size, Target::Format format, bool multisampled)
    : m_samples(multisampled ? kSamples : 0), m_picture(size, format) {
    // Building m_picture left its own framebuffer bound.
    DrawInto();
    // With one sample a pixel the scene is drawn straight into the picture. A copy into it would make a software
    // rasteriser finish the whole scene, and copy it on this thread, before the next pass could even be sent.
    if (multisampled) {
        AttachSamples(m_color, GL_COLOR_ATTACHMENT0, Storage(format), size, m_samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_picture.m_texture, 0);
    }
    // Colour and depth must agree in their number of samples or the framebuffer is incomplete; 0
    // gives plain storage, to match the texture.
    AttachSamples(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size, m_samples);
}

void SceneTarget::DrawInto() const {
    Bind(m_framebuffer, m_picture.size());
}

void SceneTarget::Resolve() const {
    if (!multisampled()) {
        return;
    }
    const PixelSize size = m_picture.size();
    // Reading and drawing stay bound to different framebuffers afterwards, so the next pass must
    // bind its own.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_picture.m_framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void DrawIntoScreen(PixelSize size) {
    Bind(0, size);
}

}  // namespace engine::gl
