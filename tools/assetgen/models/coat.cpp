/*
 * Turns the description of a coat into masks and paints vertices through them. The constructor
 * offers each entry to ReadMask, which returns a closure for a key that names a mask and nothing
 * for the others, such as the colour. Most masks work out a signed distance, negative within the
 * shape, either in model space or in the plane of a View, and Inside makes a soft edge of it.
 * Apply multiplies all masks together, so paint lands only where they overlap.
 */
#include "assetgen/models/coat.h"

#include <limits>
#include <map>

#include <stb_perlin.h>

namespace assetgen::models {
namespace {

using Mask = Coat::Mask;
using Outline = std::vector<Vec2>;

/// 1 well inside an edge, where the distance is negative, and 0 well outside it.
float Inside(float distance, float soft) {
    // The fade is centred on the edge and `soft` is its full width: with 0.02, a distance of -0.01
    // gives 1, 0 gives 0.5 and 0.01 gives 0.
    return engine::Clamp01(0.5F - distance / soft);
}

/// Flattens a point for a stencil, alike on both sides of the model: `top` is (x, z), `side` (z, y), `front` (x, y),
/// and `around` z with the angle from the top in radians.
class View {
public:
    explicit View(const Value& coat) {
        static constexpr std::array<std::string_view, 4> kNames{"top", "side", "front", "around"};
        const auto* found = std::ranges::find(kNames, coat["view"].AsText());
        if (found == kNames.end()) {
            coat["view"].Fail("expected top, side, front or around");
        }
        m_kind = static_cast<Kind>(found - kNames.begin());
        if (const Value* middle = coat.Find("readsAbout")) {
            m_readsAbout = middle->AsFloat();
        }
    }

    Vec2 operator()(const Vertex& point) const {
        const Vec3& p = point.position;
        switch (m_kind) {
            case Kind::Top:
                return {std::abs(p.x), p.z};
            case Kind::Side:
                // Mirrors z on the left side: with readsAbout at 2, a point at z 3 is looked up at
                // 1.
                return {m_readsAbout && point.normal.x < 0 ? 2 * *m_readsAbout - p.z : p.z, p.y};
            case Kind::Front:
                return {std::abs(p.x), p.y};
            default:
                // The angle is 0 on top, about 1.57 straight out to either side and about 3.14
                // underneath.
                return {p.z, engine::Atan2(std::abs(p.x), p.y)};
        }
    }

private:
    // Must keep the order of kNames, because the index found there is cast to a Kind.
    enum class Kind { Top, Side, Front, Around };

    Kind m_kind = Kind::Top;
    std::optional<float> m_readsAbout;  ///< Lettering is turned round about this z on the left side.
};

float DistanceToPath(Vec2 point, const Outline& path) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 way = path[i] - path[i - 1];
        const Vec2 offset = point - path[i - 1];
        // The clamp keeps the nearest point on the segment. From (0, 0) to (2, 0), the point (3,
        // 1) projects to 1.5 lengths, which becomes 1, so the distance is measured to the end and
        // is about 1.41.
        nearest =
            std::min(nearest, glm::length(offset - way * engine::Clamp01(glm::dot(offset, way) / glm::dot(way, way))));
    }
    return nearest;
}

// Counts the edges crossed by a ray towards larger x; an odd number means inside. The last point
// must repeat the first, or the closing edge is missed.
bool Encloses(const Outline& closed, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < closed.size(); ++i) {
        const Vec2& a = closed[i - 1];
        const Vec2& b = closed[i];
        // The first comparison holds only for edges that span the point's height, so the division
        // never meets a level edge. A corner at exactly that height counts as lying below it,
        // which keeps two edges that meet there from both being counted as one passes through.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
    }
    return inside;
}

/// A line or a filled outline, with a box round it that spares most points the real test.
struct Figure {
    // The margin has to cover the soft edge, and for a line its half width too, or the box would
    // cut the fade off. The path must not be empty.
    Figure(Outline points, float margin) : path(std::move(points)), low(path.front()), high(path.front()) {
        for (const Vec2& point : path) {
            low = glm::min(low, point - margin);
            high = glm::max(high, point + margin);
        }
    }

    bool IsNear(Vec2 p) const { return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y; }

    Outline path;
    Vec2 low;
    Vec2 high;
};

Mask Range(const Value& value, int axis, float soft) {
    return [range = Read<Vec2>(value), axis, soft](const Vertex& point) {
        // x is taken without its sign, so one range paints both sides. For a range of 1 to 3, a
        // place of 0.5 gives a distance of 0.5, outside, and a place of 2 gives -1, inside.
        const float place = axis == 0 ? std::abs(point.position.x) : point.position[axis];
        return Inside(std::max(range.x - place, place - range.y), soft);
    };
}

/// `[x, y, z, least cosine]`, with x pointing outwards on both sides.
Mask Facing(const Value& value) {
    return [way = Read<Vec4>(value)](const Vertex& point) {
        const Vec3& normal = point.normal;
        // With a least cosine of 0.7, cover rises from 0 at 0.67 to 1 at 0.73. The direction is
        // not normalized here, so it needs length 1 for the product to be a cosine.
        return Inside(way.w - glm::dot(Vec3(way), {std::abs(normal.x), normal.y, normal.z}), 0.06F);
    };
}

Mask Polygon(const Value& value, const View& view, float soft) {
    Outline outline = ReadList<Vec2>(value, 3);
    // DistanceToPath and Encloses look only at neighbouring points, so the outline is closed by
    // repeating its first one.
    outline.push_back(outline.front());
    return [figure = Figure(outline, soft), view, soft](const Vertex& point) {
        const Vec2 p = view(point);
        return figure.IsNear(p) ? Inside(DistanceToPath(p, figure.path) * (Encloses(figure.path, p) ? -1 : 1), soft)
                                : 0;
    };
}

Mask Lines(const Value& value, const View& view, float width, float soft) {
    std::vector<Figure> lines;
    for (const Value& line : value.items()) {
        lines.emplace_back(ReadList<Vec2>(line, 2), width + soft);
    }
    return [lines, view, width, soft](const Vertex& point) {
        const Vec2 p = view(point);
        float cover = 0;
        for (const Figure& line : lines) {
            if (line.IsNear(p)) {
                // The strongest line counts instead of the sum, so a crossing gets no more paint
                // than the lines themselves.
                cover = std::max(cover, Inside(DistanceToPath(p, line.path) - width / 2, soft));
            }
        }
        return cover;
    };
}

/// `[u, v, radius]`
Mask Disc(const Value& value, const View& view, float soft) {
    return [disc = Read<Vec3>(value), view, soft](const Vertex& point) {
        return Inside(glm::distance(view(point), Vec2(disc)) - disc.z, soft);
    };
}

// Hashes two whole numbers to one of 256 steps in 0..1. Equal input gives an equal result, so all
// points of a plate get the same shade.
float Scatter(float a, float b) {
    const auto mixed = static_cast<std::uint32_t>(static_cast<int>(a) * 7919 + static_cast<int>(b) * 104729 + 31);
    const std::uint32_t once = mixed * 2654435761U;
    return static_cast<float>((once ^ once >> 15U) * 2246822519U >> 24U) / 255;
}

/// Courses of plates of one size, with seams between them, each weathered a little differently.
Mask Panels(const Value& value, const View& view, float width, float soft) {
    return [size = Read<Vec2>(value), view, width, soft](const Vertex& point) {
        Vec2 p = view(point) / size;
        // Each column slides by its own share of a plate, so that cross seams do not line up from
        // one column to the next.
        p.y += Scatter(std::floor(p.x), 0);
        // Scaling back by the size gives the distance in the view's units, so seams are equally
        // wide on plates that are not square. The seam takes full cover, the plate itself at most
        // 0.3.
        const Vec2 toSeam = glm::abs(p - glm::round(p)) * size;
        return std::max(Inside(std::min(toSeam.x, toSeam.y) - width / 2, soft),
                        0.3F * Scatter(std::floor(p.x), std::floor(p.y)));
    };
}

/// `{size, above, edge, seed}`: where a noise in about -1..1 lies above a level.
Mask Blotches(const Value& value) {
    value.AllowKeys({"size", "above", "edge", "seed"});
    return [size = Read<Vec3>(value["size"]), above = Read(value, "above", 0.0F), edge = Read(value, "edge", 0.04F),
            shift = Read(value, "seed", 0.0F) * 7.31F](const Vertex& point) {
        // Dividing by the size makes blotches grow with it on each axis; the seed moves the sample
        // to another region of the noise.
        const Vec3 p = point.position / size + shift;
        return Inside(above - stb_perlin_fbm_noise3(p.x, p.y, p.z, 2.7F, 0.3F, 2), edge);
    };
}

std::optional<Mask> ReadMask(const std::string& key, const Value& value, const Value& coat) {
    const float soft = Read(coat, "soft", 0.014F);
    const float width = Read(coat, "width", 0.016F);
    // The map holds functions, so only the mask asked for reads its value. A View is built only
    // for stencils, which lets a coat of ranges, facings or blotches do without the key `view`.
    const std::map<std::string_view, std::function<Mask()>> masks{
        {"x", [&] { return Range(value, 0, soft); }},
        {"y", [&] { return Range(value, 1, soft); }},
        {"z", [&] { return Range(value, 2, soft); }},
        {"facing", [&] { return Facing(value); }},
        {"polygon", [&] { return Polygon(value, View(coat), soft); }},
        {"lines", [&] { return Lines(value, View(coat), width, soft); }},
        {"disc", [&] { return Disc(value, View(coat), soft); }},
        {"panels", [&] { return Panels(value, View(coat), width, soft); }},
        {"blotches", [&] { return Blotches(value); }}};
    const auto mask = masks.find(key);
    return mask != masks.end() ? std::optional(mask->second()) : std::nullopt;
}

}  // namespace

Coat::Coat(const Value& description)
    : m_color(Read<Color>(description["color"])), m_parts(ReadList<std::string>(Optional(description, "on"), 0)) {
    description.AllowKeys({"color", "on", "view", "readsAbout", "soft", "width", "x", "y", "z", "facing", "polygon",
                           "lines", "disc", "panels", "blotches"});
    for (const auto& [key, value] : description.entries()) {
        if (const auto mask = ReadMask(key, value, description)) {
            m_masks.push_back(*mask);
        }
    }
}

bool Coat::Reaches(const Look& part) const {
    return m_parts.empty() || std::ranges::find(m_parts, part.name) != m_parts.end();
}

void Coat::Apply(const Vertex& point, Vec3& color) const {
    // The colour's alpha is the upper limit of the cover: alpha 0.5 with masks of 1 and 0.4 moves
    // the vertex colour 0.2 of the way.
    float cover = m_color.a;
    for (const Mask& mask : m_masks) {
        cover *= mask(point);
        if (cover <= 0) {
            return;
        }
    }
    color = glm::mix(color, Vec3(m_color.vector()), cover);
}

}  // namespace assetgen::models
