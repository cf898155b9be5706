#pragma once

#include "engine/content/type_builder.h"
#include "engine/scene/asset.h"

namespace engine {

/// The height of the ground on a square grid that repeats without end, for drawing and for collision alike.
/// Sample (0, 0) lies at the origin. Sea level is y = 0, and the ground never goes below it.
class HeightMap final : public Asset {
public:
    /// The name of a grey PNG, best of 16 bits, whose side is a power of two. Its bottom left pixel is sample (0, 0).
    std::string picture;
    float cellSize = 1;
    float ceiling = 1;  ///< The height that white stands for.

    static void Describe(TypeBuilder<HeightMap>& type);
    std::function<void()> ReadAhead() override;
    void OnLoaded() override;

    /// In place of a picture: `side` rows of `side` heights, from z = 0 on.
    void SetSamples(int side, std::vector<float> heights);

    /// After how many cells, and how many metres, the ground repeats.
    int side() const { return m_side; }
    float period() const { return static_cast<float>(m_side) * cellSize; }

    float minHeight() const { return m_minHeight; }
    float maxHeight() const { return m_maxHeight; }

    float Sample(int ix, int iz) const {
        return m_heights[static_cast<std::size_t>(iz & (m_side - 1)) * m_side + (ix & (m_side - 1))];
    }

    /// Each cell is two triangles. Whether this one is cut from (ix, iz) to (ix + 1, iz + 1), and not the other way.
    static bool HasRisingDiagonal(int ix, int iz) { return ((ix ^ iz) & 1) == 0; }

    /// The height of those triangles.
    float HeightAt(float x, float z) const;

private:
    /// The picture's heights, its rows from the bottom up, and its width.
    struct Read {
        int width = 0;
        std::vector<float> heights;
    };

    static Read ReadPicture(const std::filesystem::path& file, float ceiling);

    std::optional<Read> m_readAhead;
    int m_side = 1;
    std::vector<float> m_heights{0};
    float m_minHeight = 0;
    float m_maxHeight = 0;
};

}  // namespace engine
