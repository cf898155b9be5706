/*
 * Builds plain shapes and takes in triangles from elsewhere. Both ways end in Take, which checks
 * the data, stores it and measures it, so the other methods can use indices and parts without
 * checking them again.
 */
#include "engine/render/mesh.h"

#include <span>

#include "engine/content/type_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Adds a sheet of cells. Seen from its front, u runs to the right and v downwards.
template <class VertexAt>
void AddSheet(MeshData& mesh, std::uint32_t columns, std::uint32_t rows, const VertexAt& vertexAt) {
    // There is one more vertex than cells each way, so a sheet of 24 by 12 has 25 * 13 = 325.
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));
            // The last vertex of a row and the whole last row begin no cell. The indices may name
            // vertices of the next row, which are added later. For one cell, here is 0 and below
            // is 2, giving 0, 1, 3 and 0, 3, 2, both clockwise.
            if (row < rows && column < columns) {
                const std::uint32_t below = here + columns + 1;
                mesh.indices.insert(mesh.indices.end(), {here, here + 1, below + 1, here, below + 1, below});
            }
        }
    }
}

void AddSquare(MeshData& mesh, const Vec3& normal, float offset) {
    // The cross product of parallel vectors is zero, so a normal along y needs another up.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = glm::cross(normal, up);
    AddSheet(mesh, 1, 1, [&](const Vec2& uv) {
        return MeshVertex{normal * offset + right * (uv.x - 0.5F) + up * (0.5F - uv.y), normal, uv};
    });
}

MeshData Build(MeshShape shape) {
    MeshData mesh;
    if (shape == MeshShape::Quad) {
        AddSquare(mesh, kUp, 0);
    } else if (shape == MeshShape::Box) {
        // Faces share no corners, since each needs its own normal and uv: 24 vertices in all.
        for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
            AddSquare(mesh, normal, 0.5F);
        }
    } else {
        AddSheet(mesh, 24, 12, [](const Vec2& uv) {
            // The first angle runs from -90 at the top row to 90 at the bottom. The first and last
            // columns coincide but keep u at 0 and 1, so a picture closes round the seam.
            const Vec3 normal = Euler({uv.y * 180 - 90, -uv.x * 360, 0}) * kForward;
            return MeshVertex{normal * 0.5F, normal, uv};
        });
    }
    return mesh;
}

}  // namespace

Ref<Mesh> Mesh::Create(MeshData data, std::string name) {
    return World::Current().MakeAsset<Mesh>(std::move(name), std::move(data));
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Field("shape", &Mesh::m_shape);
}

Mesh::Mesh(MeshData data) {
    Take(std::move(data));
}

void Mesh::OnLoaded() {
    Take(Build(m_shape));
}

void Mesh::Take(MeshData data) {
    if (data.parts.empty()) {
        data.parts.push_back({0, static_cast<std::uint32_t>(data.indices.size())});
    }
    const auto strayIndex = [&](std::uint32_t index) { return index >= data.vertices.size(); };
    const auto strayPart = [&](const MeshPart& part) {
        // Widened before adding, because a sum in 32 bits could wrap and pass. A part may end
        // exactly at the last index.
        return std::size_t{part.firstIndex} + part.indexCount > data.indices.size();
    };
    // Nothing is stored before this check, so a failure leaves the members as Take found them.
    if (std::ranges::any_of(data.indices, strayIndex) || std::ranges::any_of(data.parts, strayPart)) {
        Fail("a mesh has an index that is out of range");
    }

    Vec3 min = data.vertices.empty() ? Vec3() : data.vertices.front().position;
    Vec3 max = min;
    for (const MeshVertex& vertex : data.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    m_bounds = Bounds::Between(min, max);
    m_data = std::move(data);
    // Needs both m_data and m_bounds in place.
    FindPartBounds();
}

const Bounds& Mesh::BoundsOf(const MeshPart& part) const {
    for (std::size_t index = 0; index < m_partBounds.size(); ++index) {
        const MeshPart& own = m_data.parts[index];
        // Matches by range and not by address, so a copy of a part is found too.
        if (own.firstIndex == part.firstIndex && own.indexCount == part.indexCount) {
            return m_partBounds[index];
        }
    }
    return m_bounds;
}

void Mesh::FindPartBounds() {
    m_partBounds.clear();
    if (m_data.parts.size() < 2) {
        return;
    }
    for (const MeshPart& part : m_data.parts) {
        const auto indices = std::span(m_data.indices).subspan(part.firstIndex, part.indexCount);
        if (indices.empty()) {
            // Keeps m_partBounds in step with the parts; skipping an empty one would shift the
            // bounds of those after it.
            m_partBounds.push_back(m_bounds);
            continue;
        }
        Vec3 min = m_data.vertices[indices.front()].position;
        Vec3 max = min;
        for (const std::uint32_t index : indices) {
            min = glm::min(min, m_data.vertices[index].position);
            max = glm::max(max, m_data.vertices[index].position);
        }
        m_partBounds.push_back(Bounds::Between(min, max));
    }
}

}  // namespace engine
