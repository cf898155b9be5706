#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Where particles are born and which way they leave, in the frame of their system's node.
struct EmitterShape {
    enum class Kind {
        Cone,    ///< From a disc of `radius`, within `angle` of the z axis.
        Ring,    ///< From the rim of that disc, leaning outwards by `angle`.
        Sphere,  ///< From within `radius`, outwards.
        Box,     ///< From within `size`, along the z axis.
    };
    friend auto EnumNames(Kind /*kind*/) { return std::array{"cone", "ring", "sphere", "box"}; }

    static void Describe(TypeBuilder<EmitterShape>& type);

    Kind kind = Kind::Cone;
    float angle = 0;
    float radius = 0;
    Vec3 size;
    Vec3 offset;

    Ray RandomLaunch() const;
};

}  // namespace engine
