/*
 * Owns the OpenGL objects for one piece of indexed geometry, to be filled before it is drawn.
 */
#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/mesh_data.h"
#include "engine/render/triangle_batch.h"

namespace engine::gl {

/// Vertices and indices in the graphics card's memory.
class GeometryBuffer {
public:
    // Replaces the earlier contents, as does the other overload.
    void Fill(const MeshData& mesh);
    void Fill(const TriangleBatch& batch);

    // Both numbers count indices, not triangles or bytes.
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    template <class Vertex>
    void Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, unsigned usage);

    Name m_layout{Name::Kind::VertexArray};
    Name m_vertices{Name::Kind::Buffer};
    Name m_indices{Name::Kind::Buffer};
};

}  // namespace engine::gl
