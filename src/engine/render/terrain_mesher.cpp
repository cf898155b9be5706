#include "engine/render/terrain_mesher.h"

#include <algorithm>
#include <vector>

namespace engine {

using glm::ivec2;

namespace {

/// Haze hides errors: at this distance twice as much of one is allowed.
constexpr float kHazeDistance = 9000;

/// In halves of a long edge: all the samples that depend on its middle lie within this of it.
constexpr float kDependentsReach = 2.42F;

/// A new vertex starts on its edge and has risen to its true height once its error is this many times too large, so
/// that nothing pops.
constexpr float kFullyRisenAt = 1.5F;

/// In cells. Smaller triangles are cheaper to draw than to test against the view.
constexpr float kSmallestCulled = 6;

}  // namespace

class TerrainMesher::Builder {
public:
    Builder(const TerrainMesher& mesher, const View& view, float reach, float tolerance, float split, MeshData& mesh,
            std::vector<std::uint32_t>& beyondSplit)
        : m_mesher(mesher),
          m_map(*mesher.m_map),
          m_view(view),
          m_eye(view.position().x, view.position().z),
          m_clearance(std::max(view.position().y - m_map.maxHeight() / 2, 0.0F)),
          m_reach(reach),
          m_errorPerMetre(tolerance * 2 * view.spread().y),
          m_split(split),
          m_mesh(mesh),
          m_beyondSplit(beyondSplit) {}

    /// From near to far, so that the depth test spares the rasteriser the ground that nearer hills hide.
    void AddChunks() {
        const ivec2 first(glm::floor((m_eye - m_reach) / m_map.period()));
        const ivec2 last(glm::floor((m_eye + m_reach) / m_map.period()));
        std::vector<ivec2> chunks;
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                chunks.emplace_back(x, z);
            }
        }
        const auto distance = [&](ivec2 chunk) { return glm::distance((Vec2(chunk) + 0.5F) * m_map.period(), m_eye); };
        std::ranges::stable_sort(chunks, {}, distance);
        for (const ivec2& chunk : chunks) {
            const auto corner = [&](int dx, int dz) {
                return AddCorner((chunk + ivec2(dx, dz)) * m_map.side(), m_map.Sample(0, 0));
            };
            const Corner low = corner(0, 0);
            const Corner high = corner(1, 1);
            const Corner right = corner(1, 0);
            const Corner left = corner(0, 1);
            if (NearerOf(right, left)) {
                AddTriangle(low, high, right);
                AddTriangle(high, low, left);
            } else {
                AddTriangle(high, low, left);
                AddTriangle(low, high, right);
            }
        }
    }

private:
    struct Corner {
        ivec2 sample;
        float height;
        std::uint32_t index;
    };

    /// Clockwise from above, with the right angle at `apex`. Whether it is halved depends on its long edge alone, so
    /// the neighbour across that edge does the same.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& apex) {
        const ivec2 middle = (a.sample + b.sample) / 2;
        if (middle * 2 == a.sample + b.sample) {
            const Vec2 place = Vec2(middle) * m_map.cellSize;
            const float radius = glm::length(Vec2(a.sample - middle)) * m_map.cellSize;
            const float distance = glm::distance(place, m_eye);
            if (radius > kSmallestCulled * m_map.cellSize && (distance - radius > m_reach || !Sees(a, b, apex))) {
                return;
            }
            const float allowed = AllowedError(std::max(distance - radius * kDependentsReach, 0.0F));
            const float error = m_mesher.m_errors[m_mesher.Index(middle)];
            if (error > allowed) {
                const float risen = InverseLerp(1, kFullyRisenAt, error / allowed);
                const Corner added =
                    AddCorner(middle, Lerp((a.height + b.height) / 2, m_map.Sample(middle.x, middle.y), risen));
                if (NearerOf(a, b)) {
                    AddTriangle(apex, a, added);
                    AddTriangle(b, apex, added);
                } else {
                    AddTriangle(b, apex, added);
                    AddTriangle(apex, a, added);
                }
                return;
            }
        }
        std::vector<std::uint32_t>& indices = BeyondSplit(a, b) ? m_beyondSplit : m_mesh.indices;
        for (const std::uint32_t index : {a.index, b.index, apex.index}) {
            indices.push_back(index);
        }
    }

    /// Whether all of the right triangle over the long edge from `a` to `b` lies beyond the split. It lies within the
    /// circle on that edge, and no point of the ground is nearer the eye than its place on the map.
    bool BeyondSplit(const Corner& a, const Corner& b) const {
        const Vec2 middle = Vec2(a.sample + b.sample) * (m_map.cellSize / 2);
        const float radius = glm::distance(Vec2(a.sample), Vec2(b.sample)) * (m_map.cellSize / 2);
        return glm::distance(middle, m_eye) - radius >= m_split;
    }

    /// Whether the first corner is nearer the eye, on the map, than the second.
    bool NearerOf(const Corner& first, const Corner& second) const {
        const auto distance = [&](const Corner& corner) {
            const Vec2 offset = Vec2(corner.sample) * m_map.cellSize - m_eye;
            return glm::dot(offset, offset);
        };
        return distance(first) <= distance(second);
    }

    float AllowedError(float levelDistance) const {
        const float distance = std::max(glm::length(Vec2(levelDistance, m_clearance)), m_map.cellSize);
        return m_errorPerMetre * distance * (1 + distance / kHazeDistance);
    }

    bool Sees(const Corner& a, const Corner& b, const Corner& c) const {
        const Vec2 low = Vec2(glm::min(glm::min(a.sample, b.sample), c.sample)) * m_map.cellSize;
        const Vec2 high = Vec2(glm::max(glm::max(a.sample, b.sample), c.sample)) * m_map.cellSize;
        return m_view.Sees(Bounds::Between({low.x, 0, low.y}, {high.x, m_map.maxHeight(), high.y}));
    }

    Corner AddCorner(ivec2 sample, float height) {
        const Vec2 place = Vec2(sample) * m_map.cellSize;
        m_mesh.vertices.push_back({Vec3(place.x, height, place.y) - m_view.position()});
        return {sample, height, static_cast<std::uint32_t>(m_mesh.vertices.size() - 1)};
    }

    const TerrainMesher& m_mesher;
    const HeightMap& m_map;
    const View& m_view;
    Vec2 m_eye;
    float m_clearance;
    float m_reach;
    float m_errorPerMetre;
    float m_split;
    MeshData& m_mesh;
    std::vector<std::uint32_t>& m_beyondSplit;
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
            MeasureError(corner + half,
                         {half, HeightMap::HasRisingDiagonal(corner.x / cells, corner.y / cells) ? half : -half});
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

std::size_t TerrainMesher::Build(const View& view, float reach, float tolerance, float split, MeshData& mesh) {
    m_beyondSplit.clear();
    // Samples are counted in ints, which a camera that has been flung far enough would overflow.
    if (glm::length(view.position()) < m_map->cellSize * 1e8F) {
        Builder(*this, view, reach, tolerance, split, mesh, m_beyondSplit).AddChunks();
    }
    const std::size_t withinSplit = mesh.indices.size();
    mesh.indices.insert(mesh.indices.end(), m_beyondSplit.begin(), m_beyondSplit.end());
    return withinSplit;
}

}  // namespace engine
