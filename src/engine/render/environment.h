#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

enum class FogMode { None, Linear, ExponentialSquared };

inline auto EnumNames(FogMode /*mode*/) {
    return std::array{"none", "linear", "exponentialSquared"};
}

/// A scene's sky, fog and light from all round.
class Environment final : public Component {
public:
    /// The newest one that is enabled; in a scene without any, a plain one that is on no node.
    static Environment& Current();

    static void Describe(TypeBuilder<Environment>& type);

    Ref<Material> sky;

    FogMode fogMode = FogMode::None;
    Color fogColor{0.72F, 0.8F, 0.88F};  ///< Also the sky's colour at the horizon.
    float fogDensity = 0;                ///< Of exponential fog: one over the distance at which it hides 63 %.
    float fogStart = 0;                  ///< Of linear fog.
    float fogEnd = 300;

    /// The light from above, from the sides and from below. Glossy surfaces mirror these.
    Color ambientSky{0.46F, 0.56F, 0.74F};
    Color ambientHorizon{0.52F, 0.56F, 0.62F};
    Color ambientGround{0.33F, 0.33F, 0.3F};

    /// A mesh casts a shadow while it is within this distance of the camera, unless it is larger than that.
    float shadowDistance = 45;

    void OnCreated() override;
};

}  // namespace engine
