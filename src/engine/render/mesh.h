#pragma once

#include "engine/core/geometry.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/asset.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Plain shapes, one metre across. The quad lies flat and faces up.
enum class MeshShape { Box, Sphere, Quad };

inline auto EnumNames(MeshShape /*shape*/) {
    return std::array{"box", "sphere", "quad"};
}

/// Triangles to draw. They come with a model file, or from code, or content writes `{shape: box}`.
class Mesh final : public Asset {
public:
    /// It lasts until it is destroyed.
    static Ref<Mesh> Create(MeshData data, std::string name = {});

    static void Describe(TypeBuilder<Mesh>& type);

    Mesh() = default;

    /// Throws if an index or a part is out of range.
    explicit Mesh(MeshData data);

    const MeshData& data() const { return m_data; }

    /// In the mesh's own coordinates.
    const Bounds& bounds() const { return m_bounds; }

    /// Of one of the mesh's own parts, in the mesh's coordinates; of the whole mesh for any other part.
    const Bounds& BoundsOf(const MeshPart& part) const;

    /// Empties the mesh but keeps its memory, and has `fill(MeshData&)` make it anew.
    template <class Fill>
    void Refill(const Fill& fill) {
        MeshData data = std::move(m_data);
        data.vertices.clear();
        data.indices.clear();
        data.parts.clear();
        fill(data);
        Take(std::move(data));
        ++m_revision;
    }
    int revision() const { return m_revision; }

    void OnLoaded() override;

private:
    void Take(MeshData data);
    void FindPartBounds();

    MeshShape m_shape = MeshShape::Box;
    MeshData m_data;
    Bounds m_bounds;
    std::vector<Bounds> m_partBounds;  ///< Empty while the mesh is one part.
    int m_revision = 0;
};

}  // namespace engine
