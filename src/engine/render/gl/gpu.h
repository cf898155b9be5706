#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/render/gl/geometry_buffer.h"
#include "engine/render/gl/pass_clock.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// What all the passes share: the graphics card's copies of assets, made when first needed and dropped with the asset,
/// and the calls that draw.
class Gpu {
public:
    /// What a texture is drawn on, which decides how it is filtered, whether it repeats and whether it is reduced.
    enum class Surface { Mesh, WorldBatch, Overlay };

    Gpu();

    void BeginFrame(int textureLimit);

    /// Whether the pictures are drawn by the processor, whose rasteriser the passes are arranged around.
    bool software() const { return m_software; }

    /// Null for a shader that does not compile, which is logged once.
    const Program* Use(std::string_view shader, Features features = {});

    /// An empty Ref binds plain white.
    void Bind(const Ref<Texture>& texture, int unit, Surface surface);

    /// Colours are premultiplied by their alpha.
    static void SetBlend(Blend blend);

    /// Limits drawing to a rectangle of the screen, on a target `scale` times the screen's size.
    static void SetClip(const std::optional<Rect>& clip, float scale = 1);

    void Draw(Mesh& mesh, const MeshPart& part);

    /// Covers the target.
    void DrawFullScreen();
    /// The same for a draw that is not part of the picture, which drawCalls leaves out.
    void DrawFullScreenAside();

    /// Makes `batch` the one whose runs Draw takes.
    void Stream(const TriangleBatch& batch) { m_stream.Fill(batch); }
    void Draw(const TriangleBatch::Run& run) { Draw(m_stream, run.firstIndex, run.indexCount); }

    PassClock& passClock() { return m_passClock; }

    /// Since the frame began.
    int drawCalls() const { return m_drawCalls; }
    /// Of pictures sent to the graphics card, since it began.
    std::int64_t uploadedBytes() const { return m_uploadedBytes; }

private:
    struct TextureCopy {
        Name name{Name::Kind::Texture};
        int revision = -1;
        glm::ivec2 size{};  ///< Of the picture as it was when it was last sent whole.
    };

    struct MeshCopy {
        GeometryBuffer geometry;
        int revision = -1;
    };

    void Draw(const GeometryBuffer& geometry, std::uint32_t firstIndex, std::uint32_t indexCount);

    std::map<std::string, std::map<Features, std::optional<Program>>, std::less<>> m_programs;
    std::map<std::pair<Ref<Texture>, int>, TextureCopy> m_textures;  ///< By how often they were halved.
    std::map<Ref<Mesh>, MeshCopy> m_meshes;
    Name m_white{Name::Kind::Texture};
    Name m_repeating{Name::Kind::Sampler};
    Name m_repeatingNearerLevel{Name::Kind::Sampler};
    Name m_clamping{Name::Kind::Sampler};
    GeometryBuffer m_fullScreen;
    GeometryBuffer m_stream;
    PassClock m_passClock;
    int m_textureLimit = 0;
    int m_drawCalls = 0;
    std::int64_t m_uploadedBytes = 0;
    bool m_releasedPixels = false;
    bool m_software;
};

}  // namespace engine::gl
