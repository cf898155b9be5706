#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/name.h"

namespace engine::gl {

using PixelSize = glm::ivec2;

/// A picture that is drawn into, and then read as a texture.
class Target {
public:
    enum class Format { Color, Depth };

    Target(PixelSize size, Format format);

    PixelSize size() const { return m_size; }
    Format format() const { return m_format; }

    void DrawInto() const;
    void BindTexture(int unit) const;

private:
    friend class SceneTarget;

    PixelSize m_size;
    Format m_format;
    Name m_texture{Name::Kind::Texture};
    Name m_framebuffer{Name::Kind::Framebuffer};
};

/// Colour and depth, with one sample to a pixel or several.
class SceneTarget {
public:
    SceneTarget(PixelSize size, Target::Format format, bool multisampled);

    void DrawInto() const;

    bool multisampled() const { return m_samples > 0; }

    /// Averages the samples into picture(). Without several, the scene is already there.
    void Resolve() const;

    const Target& picture() const { return m_picture; }

private:
    int m_samples;
    Target m_picture;
    Name m_color{Name::Kind::Renderbuffer};
    Name m_depth{Name::Kind::Renderbuffer};
    Name m_framebuffer{Name::Kind::Framebuffer};
};

void DrawIntoScreen(PixelSize size);

}  // namespace engine::gl
