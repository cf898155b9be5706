/*
 * Turns rectangles and triangles in a node's units into coloured vertices in a triangle batch.
 * Drawing goes through Use, which sets the batch's style from the patch's texture and the
 * placement's clip, and then through Vertex, which takes corners to the screen in the current
 * packed colour. The origin and scale worked out in the constructor let Fill and Snapped think in
 * pixels. Batch, atlas and placement are held by reference, so they must outlive the brush.
 */
#include "engine/ui/brush.h"

#include <utility>

namespace engine {
namespace {

/// Pixels from which a fill is drawn without reading a texture, though that may cost a draw call of its own.
constexpr float kPlainFillPixels = 128 * 128;

/// Round from the bottom left.
const std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};

}  // namespace

// The scale is how fast a screen point moves along each axis at the node's origin, after the
// divide by w. Under perspective it is exact only there. It reads m_origin, which must therefore
// stay declared before it.
Brush::Brush(TriangleBatch& batch, Atlas& atlas, const Placement& placement, const Color& color)
    : m_batch(batch),
      m_atlas(atlas),
      m_placement(placement),
      m_color(color),
      m_packed(Pack(color)),
      m_origin(placement.ToScreen({})),
      m_pixelsPerUnit(Vec2(glm::length(Vec2(placement.toScreen[0]) - m_origin * placement.toScreen[0].w),
                           glm::length(Vec2(placement.toScreen[1]) - m_origin * placement.toScreen[1].w)) /
                      placement.toScreen[3].w) {}

// The tolerance is relative: with m[0].x at 2, the two skew terms together must stay below 0.0002.
// A mirrored axis is not upright.
bool Brush::isUpright() const {
    const Mat4& m = m_placement.toScreen;
    return m[0].x > 0 && m[1].y > 0 && std::abs(m[0].y) + std::abs(m[1].x) < 1e-4F * m[0].x;
}

// Rounds on the screen, origin included, and goes back to units. With origin 10.3 and 2 pixels a
// unit, 1 lies at 12.3, rounds to 12 and returns as 0.85.
Vec2 Brush::Snapped(const Vec2& point) const {
    return isUpright() ? (glm::round(m_origin + point * m_pixelsPerUnit) - m_origin) / m_pixelsPerUnit : point;
}

void Brush::Quad(const Atlas::Patch& patch, const Rect& area, const Rect& source) {
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    const auto corner = [&](int i) {
        return Vertex(patch,
                      {glm::mix(area.min, area.max, kCorners[i]), glm::mix(source.min, source.max, kCorners[i])});
    };
    Use(patch);
    m_batch.AddQuad(corner(0), corner(1), corner(2), corner(3));
}

void Brush::Triangle(const Atlas::Patch& patch, const Corner& a, const Corner& b, const Corner& c) {
    Use(patch);
    m_batch.AddTriangle(Vertex(patch, a), Vertex(patch, b), Vertex(patch, c));
}

void Brush::Fill(const Rect& area) {
    const Vec2 pixel = 1.0F / m_pixelsPerUnit;
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    // A large fill, such as a dimmed screen, is cheaper without its texture read for each pixel than as part of the
    // textured draw call around it. Plain white and no texture draw alike.
    const Vec2 pixels = area.size() * m_pixelsPerUnit;
    const Atlas::Patch plain;
    // 256 by 64 pixels just reaches the limit and goes untextured; 100 by 100 uses the atlas's
    // white and can share its draw call.
    const Atlas::Patch& white = pixels.x * pixels.y >= kPlainFillPixels ? plain : m_atlas.white();
    if (isUpright()) {
        // A side thinner than a pixel grows to one pixel from area.min, or it could fall between
        // pixel centres and vanish.
        Quad(white, {area.min, glm::max(area.max, area.min + pixel)});
        return;
    }
    const auto corner = [&](int i, float outwards) {
        // Clamped at 0 so that a thin shape does not turn inside out: half a width of 0.3 pixels
        // gives 0 inside and 0.8 outside.
        const Vec2 half = glm::max(area.size() / 2.0F + pixel * outwards, 0.0F);
        BatchVertex vertex = Vertex(white, {area.center() + glm::mix(-half, half, kCorners[i % 4]), {}});
        vertex.color.a = outwards > 0 ? 0 : vertex.color.a;
        return vertex;
    };
    Use(white);
    m_batch.AddQuad(corner(0, -0.5F), corner(1, -0.5F), corner(2, -0.5F), corner(3, -0.5F));
    for (int i = 0; i < 4; ++i) {
        // Each strip fades from full alpha half a pixel inside an edge to none half a pixel
        // outside. For i = 3, corner(4) wraps round to the first.
        m_batch.AddQuad(corner(i, -0.5F), corner(i, 0.5F), corner(i + 1, 0.5F), corner(i + 1, -0.5F));
    }
}

void Brush::Plain(const Rect& area) {
    Quad(Atlas::Patch{}, area);
}

void Brush::Plain(const Rect& area, const PackedColor& shade) {
    // The shade multiplies m_color, not what SetShade left in m_packed; that comes back once the
    // rectangle is drawn.
    const PackedColor kept = std::exchange(m_packed, Pack(m_color * Unpack(shade)));
    Plain(area);
    m_packed = kept;
}

void Brush::Band(const Rect& area, const PackedColor& left, const PackedColor& right) {
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    const Atlas::Patch plain;
    // Rounded to the nearest, as a texel read would be.
    const auto shaded = [&](const PackedColor& shade) {
        // 100 times 254 gives 99.6 and so 100, where the cast alone would cut it to 99.
        const Vec4 product = glm::round(Vec4(m_packed.r, m_packed.g, m_packed.b, m_packed.a) *
                                        Vec4(shade.r, shade.g, shade.b, shade.a) / 255.0F);
        return PackedColor{static_cast<std::uint8_t>(product.r), static_cast<std::uint8_t>(product.g),
                           static_cast<std::uint8_t>(product.b), static_cast<std::uint8_t>(product.a)};
    };
    const auto corner = [&](int i) {
        BatchVertex vertex = Vertex(plain, {glm::mix(area.min, area.max, kCorners[i]), {}});
        vertex.color = shaded(kCorners[i].x == 0 ? left : right);
        return vertex;
    };
    Use(plain);
    m_batch.AddQuad(corner(0), corner(1), corner(2), corner(3));
}

void Brush::Use(const Atlas::Patch& patch) {
    m_batch.SetStyle({.texture = patch.texture, .clip = m_placement.clip});
}

BatchVertex Brush::Vertex(const Atlas::Patch& patch, const Corner& corner) const {
    return {Vec3(m_placement.ToScreen(corner.point), 0), patch.At(corner.source), m_packed};
}

}  // namespace engine
