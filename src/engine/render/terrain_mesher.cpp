#include "engine/render/terrain_mesher.h"

#include <unordered_map>

namespace engine {

using glm::ivec2;

namespace {

/// Diagonals alternate like those of the map's cells, at every scale.
bool HasRisingDiagonal(ivec2 corner, int cells) {
    return HeightMap::HasRisingDiagonal(corner.x / cells, corner.y / cells);
}

}  // namespace

class TerrainMesher::Builder {
public:
    Builder(const TerrainMesher& mesher, ivec2 corner, int cells, float tolerance, float skirtDepth)
        : m_mesher(mesher),
          m_map(*mesher.m_map),
          m_corner(corner),
          m_cells(cells),
          m_tolerance(tolerance),
          m_skirtDepth(skirtDepth) {}

    /// Clockwise from above, with the right angle at `apex`.
    void AddTriangle(ivec2 a, ivec2 b, ivec2 apex) {
        const ivec2 middle = (a + b) / 2;
        if (middle * 2 == a + b && m_mesher.m_errors[m_mesher.Index(m_corner + middle)] > m_tolerance) {
            AddTriangle(apex, a, middle);
            AddTriangle(b, apex, middle);
            return;
        }
        m_mesh.indices.insert(m_mesh.indices.end(), {Vertex(a), Vertex(b), Vertex(apex)});
        AddSkirtIfOnRim(a, b);
        AddSkirtIfOnRim(b, apex);
        AddSkirtIfOnRim(apex, a);
    }

    MeshData Take() { return std::move(m_mesh); }

private:
    void AddSkirtIfOnRim(ivec2 from, ivec2 to) {
        if ((from.x == to.x && from.x % m_cells == 0) || (from.y == to.y && from.y % m_cells == 0)) {
            m_mesh.indices.insert(m_mesh.indices.end(), {Vertex(to), Vertex(from), Vertex(from, true), Vertex(to),
                                                         Vertex(from, true), Vertex(to, true)});
        }
    }

    std::uint32_t Vertex(ivec2 local, bool lowered = false) {
        const int key = (local.y * (m_cells + 1) + local.x) * 2 + (lowered ? 1 : 0);
        const auto [entry, isNew] = m_vertexIndices.try_emplace(key, m_mesh.vertices.size());
        if (isNew) {
            const auto height = [&](int dx, int dz) {
                return m_map.Sample(m_corner.x + local.x + dx, m_corner.y + local.y + dz);
            };
            const Vec2 place = Vec2(local) * m_map.cellSize;
            const Vec3 normal{height(-1, 0) - height(1, 0), 2 * m_map.cellSize, height(0, -1) - height(0, 1)};
            m_mesh.vertices.push_back(
                {{place.x, height(0, 0) - (lowered ? m_skirtDepth : 0), place.y}, glm::normalize(normal), {}, {}});
        }
        return entry->second;
    }

    const TerrainMesher& m_mesher;
    const HeightMap& m_map;
    ivec2 m_corner;
    int m_cells;
    float m_tolerance;
    float m_skirtDepth;
    MeshData m_mesh;
    std::unordered_map<int, std::uint32_t> m_vertexIndices;
};

TerrainMesher::TerrainMesher(const Ref<HeightMap>& map)
    : m_map(map), m_side(map->side()), m_errors(static_cast<std::size_t>(m_side) * m_side) {
    for (int cells = 2; cells <= m_side; cells *= 2) {
        const int half = cells / 2;
        const auto forEachSquare = [&](auto measure) {
            for (int z = 0; z < m_side; z += cells) {
                for (int x = 0; x < m_side; x += cells) {
                    measure(ivec2(x, z));
                }
            }
        };
        forEachSquare([&](ivec2 corner) {
            MeasureError(corner + ivec2(half, 0), {half, 0});
            MeasureError(corner + ivec2(0, half), {0, half});
        });
        forEachSquare([&](ivec2 corner) {
            MeasureError(corner + half, {half, HasRisingDiagonal(corner, cells) ? half : -half});
        });
    }
}

/// The two triangles on either side of a long edge are halved together, which is what keeps the surface closed.
void TerrainMesher::MeasureError(ivec2 middle, ivec2 toEnd) {
    const HeightMap& map = *m_map;
    const auto height = [&](ivec2 sample) { return map.Sample(sample.x, sample.y); };
    float error = std::abs((height(middle - toEnd) + height(middle + toEnd)) / 2 - height(middle));
    if (std::abs(toEnd.x) + std::abs(toEnd.y) > 1) {
        const ivec2 toChild = (toEnd + ivec2(-toEnd.y, toEnd.x)) / 2;
        const ivec2 toOtherChild(-toChild.y, toChild.x);
        for (const ivec2& offset : {toChild, -toChild, toOtherChild, -toOtherChild}) {
            error = std::max(error, m_errors[Index(middle + offset)]);
        }
    }
    m_errors[Index(middle)] = error;
}

MeshData TerrainMesher::Build(ivec2 corner, int cells, float tolerance, float skirtDepth) const {
    corner &= m_side - 1;
    Builder builder(*this, corner, cells, tolerance, skirtDepth);
    if (HasRisingDiagonal(corner, cells)) {
        builder.AddTriangle({0, 0}, {cells, cells}, {cells, 0});
        builder.AddTriangle({cells, cells}, {0, 0}, {0, cells});
    } else {
        builder.AddTriangle({0, cells}, {cells, 0}, {0, 0});
        builder.AddTriangle({cells, 0}, {0, cells}, {cells, cells});
    }
    return builder.Take();
}

}  // namespace engine
