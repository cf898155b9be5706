#include "engine/render/gl/gpu.h"

#include <cstdint>

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/shader_source.h"

namespace engine::gl {
namespace {

/// The texture limit leaves a picture at least this large: below it there is nothing to save, and a soft dot would
/// become a square.
constexpr int kSmallestReduced = 16;

/// Pixels of a picture whose copy on the machine's side is worth handing back to the system as soon as it goes.
constexpr std::int64_t kLargeReleased = 1024 * 1024;

void SendLevel(int level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
}

/// Returns the bytes sent of the picture itself, without its mipmap's smaller levels. Those are halved here: a software
/// rasteriser's glGenerateMipmap draws them through its own pipeline instead, at several times the cost, and that was
/// the largest share of the first frame in the air.
std::int64_t Upload(const Image& image, bool mipmaps) {
    SendLevel(0, image);
    if (!mipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    Image smaller;
    for (int level = 1; mipmaps && std::max(image.width(), image.height()) >> level > 0; ++level) {
        smaller = (level == 1 ? image : smaller).Halved();
        SendLevel(level, smaller);
    }
    return std::int64_t{4} * image.width() * image.height();
}

std::int64_t Upload(const Texture& texture, int halvings) {
    if (texture.options().holdsData && halvings == 0) {
        return Upload(texture.image(), texture.options().mipmaps);
    }
    Image image = texture.options().holdsData ? texture.image() : texture.image().Premultiplied();
    for (; halvings > 0 && std::max(image.width(), image.height()) >= 2 * kSmallestReduced; --halvings) {
        image = image.Halved();
    }
    return Upload(image, texture.options().mipmaps);
}

/// Sends only `region` of a picture that the card holds at its size.
std::int64_t Upload(const Image& image, const PixelRegion& region, bool mipmaps) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width());
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, region.corner.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, region.corner.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.corner.x, region.corner.y, region.size.x, region.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return std::int64_t{4} * region.size.x * region.size.y;
}

void Configure(GLuint sampler, GLint wrap, GLint filter) {
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
}

/// The copies that a picture passes through on its way to the card are gone, but the allocator would keep their pages.
void ReleaseFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool IsSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

Gpu::Gpu() : m_software(IsSoftware()) {
    glBindTexture(GL_TEXTURE_2D, m_white);
    Upload(Image(1, 1), false);
    Configure(m_repeating, GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR);
    Configure(m_repeatingNearerLevel, GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST);
    Configure(m_clamping, GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_NEAREST);
    m_fullScreen.Fill(MeshData{{{{-1, -1, 0}}, {{-1, 3, 0}}, {{3, -1, 0}}}, {0, 1, 2}});
}

void Gpu::BeginFrame(int textureLimit) {
    if (std::exchange(m_releasedPixels, false)) {
        ReleaseFreedPages();
    }
    m_textureLimit = textureLimit;
    m_drawCalls = 0;
    std::erase_if(m_meshes, [](const auto& entry) { return !entry.first; });
    std::erase_if(m_textures, [&](const auto& entry) {
        const auto& [texture, halvings] = entry.first;
        return !texture || (halvings != 0 && halvings != textureLimit);
    });
    for (const Ref<Texture>& texture : Service<RenderSystem>().TakeSentAhead()) {
        if (texture) {
            Bind(texture, 0, Surface::Mesh);
        }
    }
}

const Program* Gpu::Use(std::string_view shader, Features features) {
    auto variants = m_programs.find(shader);
    if (variants == m_programs.end()) {
        variants = m_programs.try_emplace(std::string(shader)).first;
    }
    const auto [entry, isNew] = variants->second.try_emplace(features);
    std::optional<Program>& program = entry->second;
    if (isNew) {
        Guarded([&] { program.emplace(variants->first, ShaderSource(shader), features); });
    }
    if (!program) {
        return nullptr;
    }
    program->Use();
    return &*program;
}

void Gpu::Bind(const Ref<Texture>& texture, int unit, Surface surface) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool nearerLevel = texture && !texture->options().blendsLevels;
    glBindSampler(unit, surface != Surface::Mesh ? m_clamping : nearerLevel ? m_repeatingNearerLevel : m_repeating);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, m_white);
        return;
    }
    const int halvings = surface != Surface::Overlay && texture->options().limited ? m_textureLimit : 0;
    TextureCopy& copy = m_textures[{texture, halvings}];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const int sent = std::exchange(copy.revision, texture->revision());
    if (sent != texture->revision()) {
        const std::optional<PixelRegion> change = texture->ChangedSince(sent);
        const glm::ivec2 size(texture->width(), texture->height());
        const bool inPlace = change && copy.size == size && texture->options().holdsData && halvings == 0;
        if (inPlace) {
            m_uploadedBytes += Upload(texture->image(), *change, texture->options().mipmaps);
        } else {
            m_uploadedBytes += Upload(*texture, halvings);
            copy.size = size;
        }
        // A user interface reads its pictures' pixels too, and builds its atlas from them. A picture changed in place
        // is one that is edited as it is drawn: it keeps its pixels, and its upload made no copies to give back.
        if (surface == Surface::Mesh && !inPlace) {
            const bool large = static_cast<std::int64_t>(texture->width()) * texture->height() >= kLargeReleased;
            texture->ReleasePixels();
            m_releasedPixels = true;
            // The pages of a large picture go back at once, before the next upload of the frame adds to them.
            if (large) {
                ReleaseFreedPages();
            }
        }
    }
}

void Gpu::SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
}

void Gpu::SetClip(const std::optional<Rect>& clip, float scale) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto pixel = [&](const Vec2& point) {
        return glm::ivec2(glm::clamp(glm::round(point * scale), 0.0F, 32768.0F));
    };
    const glm::ivec2 corner = pixel(clip->min);
    const glm::ivec2 size = glm::max(pixel(clip->max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Gpu::Draw(Mesh& mesh, const MeshPart& part) {
    MeshCopy& copy = m_meshes[mesh];
    if (std::exchange(copy.revision, mesh.revision()) != mesh.revision()) {
        copy.geometry.Fill(mesh.data());
    }
    Draw(copy.geometry, part.firstIndex, part.indexCount);
}

void Gpu::DrawFullScreen() {
    glDisable(GL_CULL_FACE);
    Draw(m_fullScreen, 0, 3);
}

void Gpu::DrawFullScreenAside() {
    glDisable(GL_CULL_FACE);
    m_fullScreen.Draw(0, 3);
}

void Gpu::Draw(const GeometryBuffer& geometry, std::uint32_t firstIndex, std::uint32_t indexCount) {
    geometry.Draw(firstIndex, indexCount);
    ++m_drawCalls;
}

}  // namespace engine::gl
