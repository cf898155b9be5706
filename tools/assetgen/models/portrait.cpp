/*
 * Draws a picture of a painted model in software. Lens fits the projected model to the canvas,
 * Canvas rasterizes triangles against a depth buffer, and Reduced averages the oversized result
 * down to the wanted size. Drawing depends on Paint having run, since shading reads vertex colours
 * and, for painted materials, the texture.
 */
#include "assetgen/models/portrait.h"

#include <limits>
namespace assetgen::models {
namespace {

constexpr int kSamplesPerSide = 3;
constexpr float kFill = 0.96F;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A camera that looks at the origin and zooms to fit the model.
class Lens {
public:
    // Projects every vertex once with a zoom of 1 to find the bounds, then sets the zoom and shift
    // that later calls use.
    Lens(const Model& model, Vec3 eye, Vec2 size) : m_eye(eye), m_toView(glm::inverse(engine::LookRotation(-eye))) {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high = -low;
        for (const Piece& piece : model.pieces) {
            for (const Vertex& vertex : piece.patch.vertices) {
                const Vec2 point = Project(vertex.position);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        const Vec2 zoom = size / (high - low);
        // The tighter direction decides. For a canvas of 1536 by 768 and bounds of 2 by 0.5, the
        // ratios are 768 and 1536, so the zoom is 737.28 and about 31 pixels stay free at the left
        // and right.
        m_zoom = kFill * std::min(zoom.x, zoom.y);
        m_shift = (size - (low + high) * m_zoom) / 2.0F;
    }

    /// The pixel, and the inverse of the depth.
    Vec3 Project(const Vec3& point) const {
        const Vec3 seen = m_toView * (point - m_eye);
        // Image rows run downwards, hence the negated y. The inverse depth is kept because, unlike
        // the depth, it varies linearly across the picture. Points must lie in front of the eye.
        return {Vec2{seen.x, -seen.y} * (m_zoom / seen.z) + m_shift, 1 / seen.z};
    }

    const Vec3& eye() const { return m_eye; }

private:
    Vec3 m_eye;
    Quat m_toView;
    float m_zoom = 1;
    Vec2 m_shift;
};

class Canvas {
public:
    // The nearness starts at zero, which stands for infinitely far away.
    Canvas(const Model& model, Vec3 eye, glm::ivec2 size)
        : m_model(model), m_lens(model, eye, size), m_image(size.x, size.y), m_nearness(size.x * size.y) {}

    void Draw(const Piece& piece) {
        const std::vector<Vertex>& vertices = piece.patch.vertices;
        const std::vector<int> indices = piece.patch.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Draw({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]},
                 m_model.materials[piece.look.material]);
        }
    }

    const Image& image() const { return m_image; }

private:
    void Draw(const Triangle& triangle, const Material& material) {
        const Vec3 a = m_lens.Project(triangle[0].position);
        const Vec3 b = m_lens.Project(triangle[1].position);
        const Vec3 c = m_lens.Project(triangle[2].position);
        const float area = Cross(b - a, c - a);
        // The sign of the area tells which way the triangle faces; a negative one shows its back.
        if (area == 0 || (area < 0 && !material.doubleSided)) {
            return;
        }
        const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)), 0.0F);
        const glm::ivec2 high = glm::max(a, glm::max(b, c));
        for (int y = low.y; y <= std::min(high.y, m_image.height() - 1); ++y) {
            for (int x = low.x; x <= std::min(high.x, m_image.width() - 1); ++x) {
                const Vec3 p{x + 0.5F, y + 0.5F, 0};
                const Vec3 weights =
                    Vec3{Cross(b - p, c - p) * a.z, Cross(c - p, a - p) * b.z, Cross(a - p, b - p) * c.z} / area;
                const float nearness = weights.x + weights.y + weights.z;
                float& nearest = m_nearness[y * m_image.width() + x];
                // Of two equally near surfaces, the one drawn first keeps the pixel.
                if (std::min({weights.x, weights.y, weights.z}) >= 0 && nearness > nearest) {
                    nearest = nearness;
                    m_image.Blend(x, y,
                                  Shade(Mix(triangle[0], triangle[1], triangle[2], weights / nearness), material));
                }
            }
        }
    }

    Color Shade(const Vertex& point, const Material& material) const {
        Vec3 color = point.color * Vec3(material.color.vector());
        if (material.painted) {
            // One side is enough for both directions, because Paint makes the texture square.
            const glm::ivec2 texel = point.uv * static_cast<float>(m_model.texture->width());
            color *= Vec3(m_model.texture->At(texel.x, texel.y).vector());
        }
        const Vec3 toEye = glm::normalize(m_lens.eye() - point.position);
        // The sun leans towards the eye, so the side in view is lit from wherever the picture is
        // taken.
        const Vec3 toSun = glm::normalize(glm::normalize(m_lens.eye()) * 0.6F + Vec3{0.2F, 1, 0});
        // The light lies between 0.43, for a surface facing straight down and away from the sun,
        // and less than 1.17.
        const float light = 0.55F + 0.12F * point.normal.y + 0.5F * std::max(0.0F, glm::dot(point.normal, toSun));
        const float glint = std::pow(std::max(0.0F, glm::dot(point.normal, glm::normalize(toEye + toSun))), 40.0F);
        return Color::FromVector({color * light + glint * 0.5F * (1 - material.roughness), material.color.a});
    }

    const Model& m_model;
    Lens m_lens;
    Image m_image;
    std::vector<float> m_nearness;
};

Image Reduced(const Image& large) {
    Image small(large.width() / kSamplesPerSide, large.height() / kSamplesPerSide);
    constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            Vec4 sum;
            for (int i = 0; i < kSamples; ++i) {
                const Color& sample =
                    large.At(x * kSamplesPerSide + i % kSamplesPerSide, y * kSamplesPerSide + i / kSamplesPerSide);
                // Weighing colour by alpha keeps empty samples from darkening the edges. Three
                // opaque red samples out of nine give pure red with an alpha of a third.
                sum += sample.WithAlpha(1).vector() * sample.a;
            }
            if (sum.a > 0) {
                small.At(x, y) = Color::FromVector(sum / sum.a).WithAlpha(sum.a / kSamples);
            }
        }
    }
    return small;
}

}  // namespace

Image DrawPortrait(const Model& model, const Value& description) {
    description.AllowKeys({"width", "height", "from"});
    const glm::ivec2 size{ReadCount(description, "width", 512), ReadCount(description, "height", 256)};
    Canvas canvas(model, Read<Vec3>(description["from"]), size * kSamplesPerSide);
    // Opaque pieces come first, so that transparent ones blend over what lies behind them.
    for (const bool transparent : {false, true}) {
        for (const Piece& piece : model.pieces) {
            if ((model.materials[piece.look.material].color.a < 1) == transparent) {
                canvas.Draw(piece);
            }
        }
    }
    return Reduced(canvas.image());
}

}  // namespace assetgen::models
