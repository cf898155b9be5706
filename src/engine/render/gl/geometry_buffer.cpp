/*
 * Uploads vertices and indices and records their layout in a vertex array, so that drawing later
 * needs just that one binding. Meshes are filled for repeated use, batches for short use.
 */
#include "engine/render/gl/geometry_buffer.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// The locations that the shaders give their inputs.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
template <class Vertex>
void Describe(Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, static_cast<GLboolean>(type != GL_FLOAT), sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

template <class Vertex>
void GeometryBuffer::Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, unsigned usage) {
    // Bound first, because the vertex array records the index buffer and the attributes set after
    // it.
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    Describe<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GeometryBuffer::Fill(const MeshData& mesh) {
    Fill<MeshVertex>(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    // Relies on the call above leaving the layout and vertex buffer bound. Batches set up no
    // normals.
    Describe<MeshVertex>(kNormal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
}

void GeometryBuffer::Fill(const TriangleBatch& batch) {
    Fill(batch.vertices(), batch.indices(), GL_STREAM_DRAW);
}

void GeometryBuffer::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(m_layout);
    // OpenGL wants the start in bytes: first index 6 becomes offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine::gl
