#pragma once

#include <optional>

#include "engine/render/mesh_data.h"

namespace engine {

/// What a .glb file holds, in the engine's left-handed space. Every index in it is within range.
struct ModelFile {
    struct Surface {
        std::string name;
        Color color;
        std::string textureName;  ///< Of a picture of the content; or else the file may hold the picture itself.
        std::optional<Image> embeddedTexture;
        float metallic = 0;
        float roughness = 0.5F;
        Color emission{0, 0, 0};
        bool blended = false;
        bool doubleSided = false;
        bool unlit = false;
    };

    /// The material slots of its parts are indices into `surfaces`.
    struct Shape {
        std::string name;
        MeshData data;
    };

    struct Part {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::optional<std::size_t> shape;
        std::vector<Part> children;
    };

    /// Reads no other file. Throws a ContentError that names this one.
    static ModelFile Load(const std::filesystem::path& file);

    std::vector<Surface> surfaces;
    std::vector<Shape> shapes;
    std::vector<Part> roots;
};

}  // namespace engine
