/*
 * Gives the pieces of a model their colour, which is the finish of the coats multiplied by the
 * baked light. Pieces of unpainted materials get it at their vertices at once. The others become
 * charts, which LayOut must place before PaintChart can fill their texels. Charts point into the
 * model's list of pieces, so that list must not grow or move until painting is done.
 */
#include "assetgen/models/painter.h"

#include <utility>

#include "assetgen/models/coat.h"
#include "assetgen/models/lighting.h"

namespace assetgen::models {
namespace {

using Texel = glm::ivec2;

/// Texels round each chart that repeat its edge, so that a reduced texture does not bleed between charts.
constexpr int kMargin = 4;

/// A piece unrolled into a rectangle of the texture.
struct Chart {
    Piece* piece = nullptr;
    std::vector<float> across;  ///< Metres to each column.
    std::vector<float> down;    ///< Metres to each row.
    Texel corner;
    Texel size;

    Vec2 metres() const { return {across.back(), down.back()}; }

    /// The point of the piece at a place in 0..1 of the chart.
    Vertex At(Vec2 place) const { return piece->patch.Sample({IndexAt(across, place.x), IndexAt(down, place.y)}); }

    // Turns a share of the whole length into a fractional index. For distances {0, 1, 3} and a
    // share of 0.5, the distance is 1.5, a quarter of the way from 1 to 3, so the result is 1.25.
    // The search leaves out both ends, so `next` and the entry before it exist even for shares of
    // 0 and 1, given two or more distances.
    static float IndexAt(const std::vector<float>& distances, float share) {
        const float distance = share * distances.back();
        const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
        return static_cast<float>(next - distances.begin() - 1) + engine::InverseLerp(*(next - 1), *next, distance);
    }
};

/// Lays the charts on shelves, tallest first. False when they do not fit.
bool Pack(std::vector<Chart>& charts, float texelsPerMetre, int side) {
    Texel next{};
    int shelfHeight = 0;
    for (Chart& chart : charts) {
        chart.size = glm::ceil(chart.metres() * (texelsPerMetre * chart.piece->look.detail));
        // The margin lies on both sides, so a chart of 100 by 50 texels takes up 108 by 58.
        const Texel room = chart.size + 2 * kMargin;
        if (next.x + room.x > side) {
            // Starts a new shelf below the tallest chart of the current one, and resets the height
            // for the charts to come.
            next = {0, next.y + std::exchange(shelfHeight, 0)};
        }
        if (room.x > side || next.y + room.y > side) {
            return false;
        }
        chart.corner = next + kMargin;
        next.x += room.x;
        shelfHeight = std::max(shelfHeight, room.y);
    }
    return true;
}

void LayOut(std::vector<Chart>& charts, int side, const Value& description) {
    // The key is proportional to a chart's height in texels at any density, so one sort serves all
    // the attempts below. Equal charts keep their order.
    std::ranges::stable_sort(charts, std::greater{},
                             [](const Chart& chart) { return chart.down.back() * chart.piece->look.detail; });
    // Starts where one metre would span the whole texture and shrinks by 2% until everything fits.
    // A single chart of 2 by 1 metres at detail 1 on 256 texels needs 2 * density + 8 <= 256,
    // which it meets after 36 steps, at about 123.7.
    for (auto texelsPerMetre = static_cast<float>(side); !Pack(charts, texelsPerMetre, side); texelsPerMetre *= 0.98F) {
        if (texelsPerMetre < 0.1F) {
            description.Fail("the painted parts do not fit on the texture");
        }
    }
    for (const Chart& chart : charts) {
        Patch& patch = chart.piece->patch;
        for (int row = 0; row < patch.rows; ++row) {
            for (int column = 0; column < patch.columns; ++column) {
                // Places are shares of metres rather than of row and column numbers, so unevenly
                // spaced rows still get texels in proportion to their size.
                const Vec2 place = Vec2{chart.across[column], chart.down[row]} / chart.metres();
                patch.At(row, column).uv = (Vec2(chart.corner) + place * Vec2(chart.size)) / static_cast<float>(side);
            }
        }
    }
}

/// The light over a chart. It is costly and changes slowly, so it is found at few points and smoothed between them.
class LightMap {
public:
    // The points lie on the corners of the cells, one more each way than there are cells. A chart
    // of 1 by 0.4 metres with a grain of 0.3 has 4 by 2 cells and 5 by 3 points. An unshaded piece
    // needs only one cell of plain white light.
    LightMap(const Chart& chart, const Lighting& lighting)
        : m_cells(chart.piece->look.shaded ? Texel(glm::ceil(chart.metres() / lighting.grain())) : Texel{1}) {
        for (int y = 0; y <= m_cells.y; ++y) {
            for (int x = 0; x <= m_cells.x; ++x) {
                m_light.push_back(chart.piece->look.shaded ? lighting.At(chart.At(Vec2(x, y) / Vec2(m_cells)))
                                                           : Vec3{1});
            }
        }
        Blur({1, 0});
        Blur({0, 1});
    }

    Vec3 At(Vec2 place) const {
        const Vec2 scaled = place * Vec2(m_cells);
        const Texel cell = scaled;
        const Vec2 f = scaled - Vec2(cell);
        return glm::mix(glm::mix(Point(cell), Point(cell + Texel{1, 0}), f.x),
                        glm::mix(Point(cell + Texel{0, 1}), Point(cell + 1), f.x), f.y);
    }

private:
    // Clamping repeats the border points, which lets Blur and At reach one step beyond the grid.
    const Vec3& Point(Texel at) const {
        return m_light[std::clamp(at.y, 0, m_cells.y) * (m_cells.x + 1) + std::clamp(at.x, 0, m_cells.x)];
    }

    // Weighs neighbours 1, 2, 1 along one direction: 0, 4, 8 becomes 1, 4, 7. The results go to a
    // separate list, so that no point is mixed with neighbours already blurred.
    void Blur(Texel way) {
        std::vector<Vec3> blurred;
        for (Texel at{}; at.y <= m_cells.y; ++at.y) {
            for (at.x = 0; at.x <= m_cells.x; ++at.x) {
                blurred.push_back((Point(at - way) + Point(at) * 2.0F + Point(at + way)) / 4.0F);
            }
        }
        m_light = std::move(blurred);
    }

    Texel m_cells;
    std::vector<Vec3> m_light;
};

/// The coats that reach one piece, over its own colour.
class Finish {
public:
    Finish(const Look& look, const std::vector<Coat>& coats) : m_base(look.color.vector()) {
        for (const Coat& coat : coats) {
            if (coat.Reaches(look)) {
                m_coats.emplace_back(coat);
            }
        }
    }

    Vec3 At(const Vertex& point) const {
        Vec3 color = m_base;
        // Coats apply in the order of the description, each working on the colour that the ones
        // before it left.
        for (const Coat& coat : m_coats) {
            coat.Apply(point, color);
        }
        return color;
    }

private:
    Vec3 m_base;
    // These refer to the caller's coats, which must outlive the finish.
    std::vector<std::reference_wrapper<const Coat>> m_coats;
};

void PaintChart(const Chart& chart, const Finish& finish, const LightMap& light, Image& texture) {
    for (int y = -kMargin; y < chart.size.y + kMargin; ++y) {
        for (int x = -kMargin; x < chart.size.x + kMargin; ++x) {
            // Samples at the texel's centre. In the margin the place falls outside 0..1 and is
            // clamped, which is what repeats the edge.
            const Vec2 place = glm::clamp((Vec2(x, y) + 0.5F) / Vec2(chart.size), 0.0F, 1.0F);
            texture.At(chart.corner.x + x, chart.corner.y + y) =
                Color::FromVector({finish.At(chart.At(place)) * light.At(place), 1});
        }
    }
}

void PaintVertices(Piece& piece, const Finish& finish, const Lighting& lighting) {
    for (Vertex& vertex : piece.patch.vertices) {
        vertex.color = glm::min(finish.At(vertex) * (piece.look.shaded ? lighting.At(vertex) : Vec3{1}), 1.0F);
    }
}

}  // namespace

void Paint(Model& model, const Value& description) {
    const std::vector<Value>& paint = Optional(description, "paint").items();
    const std::vector<Coat> coats(paint.begin(), paint.end());
    const Lighting lighting(model, Optional(description, "light"));
    std::vector<Chart> charts;
    for (Piece& piece : model.pieces) {
        if (model.materials[piece.look.material].painted) {
            // Distances between columns are found as row distances of the transposed patch.
            charts.push_back({&piece, RowDistances(piece.patch.Transposed()), RowDistances(piece.patch)});
        } else {
            PaintVertices(piece, Finish(piece.look, coats), lighting);
        }
    }
    if (charts.empty()) {
        return;
    }
    const Value& texture = description["texture"];
    texture.AllowKeys({"name", "size"});
    const int side = ReadCount(texture, "size", 256);
    LayOut(charts, side, texture);
    model.textureFile = texture["name"].AsText() + ".png";
    // The first chart's own colour fills the texels that no chart covers.
    model.texture.emplace(side, side, charts.front().piece->look.color);
    for (const Chart& chart : charts) {
        PaintChart(chart, Finish(chart.piece->look, coats), LightMap(chart, lighting), *model.texture);
    }
}

}  // namespace assetgen::models
