#pragma once

#include <optional>

#include "assetgen/image.h"
#include "assetgen/models/patch.h"
#include "assetgen/models/reading.h"

namespace assetgen::models {

struct Material {
    std::string name;
    Color color;
    Color emissive{0, 0, 0};
    float metallic = 0;
    float roughness = 0.7F;
    bool painted = false;  ///< Takes its colours from the model's texture rather than from its vertices.
    bool unlit = false;
    bool doubleSided = false;
};

/// A child of the model's root: the body, a control surface or an empty marker.
struct Node {
    std::string name;
    Vec3 position;
    Quat rotation;
};

/// What a part passes on to the parts inside it.
struct Look {
    std::string name;  ///< What coats of paint call it.
    std::size_t material = 0;
    Color color;
    float detail = 1;     ///< Its texels to a metre, compared with other parts.
    bool coarse = false;  ///< Whether the coarse level of detail has it too.
    bool shaded = true;   ///< Whether it takes baked light and casts baked shade.
};

struct Piece {
    Patch patch;  ///< In the model's space, whichever node it belongs to.
    Look look;
    std::size_t node = 0;
};

struct Model {
    std::vector<Material> materials;
    std::vector<Node> nodes;  ///< The body comes first.
    std::vector<Piece> pieces;
    float coarseTolerance = 0;
    std::string textureFile;
    std::optional<Image> texture;
};

/// The shape of a model, not yet painted.
Model ReadModel(const Value& description);

}  // namespace assetgen::models
