#pragma once

#include "engine/content/type_builder.h"
#include "engine/core/color.h"

namespace engine {

class Brush;

/// Something drawn in its node's rectangle.
class Graphic : public Component {
public:
    Color color;
    float opacity = 1;  ///< Multiplies the colour's own, so that a clip can fade what code colours.

    /// Whether pointers stop at it. They stop at the node of a pointer handler in any case.
    bool blocksInput = false;

    static void Describe(TypeBuilder<Graphic>& type) {
        type.Field("color", &Graphic::color)
            .Field("opacity", &Graphic::opacity)
            .Field("blocksInput", &Graphic::blocksInput);
    }

    virtual void Draw(Brush& brush) const = 0;
};

}  // namespace engine
