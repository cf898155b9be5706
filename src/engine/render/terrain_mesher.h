#pragma once

#include "engine/content/height_map.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Cuts squares of a height map into as few triangles as a tolerance allows: a right triangle is halved for as long
/// as the ground strays too far from it. Flat land and water cost next to nothing, and peaks keep their outline.
class TerrainMesher {
public:
    explicit TerrainMesher(const Ref<HeightMap>& map);

    /// The square of `cells` a side, with positions that count from its `corner`. `cells` is a power of two, no more
    /// than the map's side, and divides the corner. Squares of one tolerance meet exactly; a skirt that hangs
    /// `skirtDepth` below the rim closes the gaps to others.
    MeshData Build(glm::ivec2 corner, int cells, float tolerance, float skirtDepth) const;

private:
    class Builder;

    void MeasureError(glm::ivec2 middle, glm::ivec2 toEnd);
    std::size_t Index(glm::ivec2 sample) const {
        return static_cast<std::size_t>(sample.y & (m_side - 1)) * m_side + (sample.x & (m_side - 1));
    }

    Ref<HeightMap> m_map;
    int m_side;

    /// For each sample, how far the ground strays if it, and so all that depend on it, are left out.
    std::vector<float> m_errors;
};

}  // namespace engine
