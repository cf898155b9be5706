#pragma once

#include "engine/content/height_map.h"
#include "engine/render/mesh_data.h"
#include "engine/render/view.h"

namespace engine {

/// Cuts what a camera sees of a height map into as few triangles as it can. The ground starts as square chunks, one
/// for each repetition of the map, and a right triangle is halved for as long as the ground strays visibly from it.
/// Flat land and water cost next to nothing, peaks keep their outline, and no level of detail leaves a crack to the
/// next.
class TerrainMesher {
public:
    explicit TerrainMesher(const Ref<HeightMap>& map);

    /// Adds the ground within `reach`, with positions relative to the camera. `tolerance` is how far the near ground
    /// may seem to stray, as a share of the screen's height. The triangles that lie wholly beyond `split` from the eye
    /// come after all the others; returns how many indices come before them.
    std::size_t Build(const View& view, float reach, float tolerance, float split, MeshData& mesh);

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

    /// The indices of the triangles beyond the split while they are gathered, kept so that building does not allocate.
    std::vector<std::uint32_t> m_beyondSplit;
};

}  // namespace engine
