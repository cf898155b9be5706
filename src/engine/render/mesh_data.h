#pragma once

#include <vector>

#include "engine/render/image.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  ///< (0, 0) is a picture's top left corner.
    PackedColor color;
};

/// The triangles of a mesh that share a material.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::size_t materialSlot = 0;  ///< An index into a MeshRenderer's materials.
};

/// Indexed triangles. Seen from its front, a triangle's corners go clockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;  ///< Without any, all the triangles are one part.
};

}  // namespace engine
