#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"

namespace engine {

class Texture;

enum class Blend { Opaque, Alpha, Additive };

inline auto EnumNames(Blend /*blend*/) {
    return std::array{"opaque", "alpha", "additive"};
}

struct BatchVertex {
    Vec3 position;
    Vec2 uv;  ///< (0, 0) is a picture's top left corner.
    PackedColor color;
};

/// The corners of a regular octagon round the origin whose sides lie `apothem` from it, the first an eighth of a half
/// turn above the x axis, going round anticlockwise. With an apothem of 1 it holds the unit circle within the square
/// from -1 to 1, which is what a round picture needs of the shape it is drawn on.
std::array<Vec2, 8> Octagon(float apothem);

/// How a run of triangles is drawn. Neighbouring runs of one style cost one draw call.
struct BatchStyle {
    Ref<Texture> texture;  ///< Plain white when empty.
    Blend blend = Blend::Alpha;
    std::optional<Rect> clip;  ///< In screen pixels.
    bool depthTest = true;     ///< In the world: whether solid things hide the triangles.
    bool fog = true;           ///< In the world: whether fog veils them.

    bool operator==(const BatchStyle& other) const;
};

/// Unlit, two-sided triangles that change from frame to frame, drawn in the order in which they were added.
/// Clearing keeps the memory, so a batch that is kept and refilled does not allocate.
class TriangleBatch {
public:
    struct Run {
        BatchStyle style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();

    /// The style of what is added from now on.
    void SetStyle(const BatchStyle& style);

    void AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);

    /// The corners go round the quad, either way.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);

    /// An octagon, its corners going round it either way.
    void AddOctagon(std::span<const BatchVertex, 8> corners);

    /// Adds another batch with its styles, moved by `transform`.
    void Append(const TriangleBatch& other, const Mat4& transform = Mat4(1));

    /// Adds another batch of triangles that lie flat on the screen, untested for depth, with fewer draw calls: each of
    /// its triangles is drawn with the earliest run of its style that comes after everything under it. The picture
    /// stays the same, since only what cannot cover the same pixels changes order.
    void AppendRegrouped(const TriangleBatch& other);

    bool empty() const { return m_indices.empty(); }
    std::span<const BatchVertex> vertices() const { return m_vertices; }
    std::span<const std::uint32_t> indices() const { return m_indices; }
    std::span<const Run> runs() const { return m_runs; }

private:
    /// Adds indices that count from the vertex `base`.
    void AddIndices(std::span<const std::uint32_t> indices, std::size_t base);

    /// The box on the screen around the triangles of `count` indices from `first`.
    Rect BoundsOf(std::uint32_t first, std::uint32_t count) const;

    /// Sorts `other`'s triangles into pieces, each drawn with one of m_groups.
    void Regroup(const TriangleBatch& other);

    /// Places the `count` indices at `first` of `run`: one triangle, or the two of a quad.
    void Place(const Run& run, std::uint32_t first, std::uint32_t count, const Rect& bounds);

    /// The latest group from `lowest` on that draws something under `bounds`, or -1.
    std::ptrdiff_t LatestGroupUnder(const Rect& bounds, std::size_t lowest) const;

    /// Neighbouring triangles of one run, drawn with the group of runs that share their style. Kept, so that regrouping
    /// does not allocate once the batch has grown.
    struct Piece {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Rect bounds;
        std::size_t group = 0;
        std::ptrdiff_t previousInGroup = -1;
    };
    struct Group {
        const BatchStyle* style = nullptr;
        Rect bounds;  ///< Around all its pieces.
        std::ptrdiff_t lastPiece = -1;
    };
    std::vector<Piece> m_pieces;
    std::vector<Group> m_groups;

    std::vector<BatchVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Run> m_runs;
    BatchStyle m_style;
    bool m_styleChanged = true;
};

}  // namespace engine
