#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightKind { Sun, Point };

inline auto EnumNames(LightKind /*kind*/) {
    return std::array{"sun", "point"};
}

/// A sun shines along its node's z axis. A scene is lit by its brightest sun, which casts the shadows, and
/// by the first four of its other lights that are on.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    LightKind kind = LightKind::Sun;
    Color color;
    float intensity = 1;  ///< At 1, a surface that faces the light shows its own colour.
    float range = 10;     ///< Where a point light has faded to nothing.

    void OnCreated() override;
};

}  // namespace engine
