#pragma once

#include <array>

#include "engine/core/color.h"

namespace engine {
class Environment;
class Light;
}  // namespace engine

namespace engine::gl {

/// What every shader of the world knows of the frame. It mirrors the block `Frame` of shading.glsl byte for byte.
struct FrameBlock {
    struct Lamp {
        Vec3 position;
        float inverseRangeSquared = 0;
        Vec3 color;
        float unused = 0;  ///< Fills the colour out to four floats, as the block's layout does.
    };

    Mat4 toClip;
    Mat4 toShadow;
    Vec3 cameraPosition;
    float time = 0;
    Vec3 toSun = kUp;
    float outputScale = 1;
    Vec3 sunColor;
    float shadowTexel = 0;
    Vec3 fogColor;
    float fogDensity = 0;
    Vec3 ambientSky;
    float fogStart = 0;
    Vec3 ambientHorizon;
    float fogSlope = 0;
    Vec3 ambientGround;
    int lampCount = 0;
    std::array<Lamp, 4> lamps;

    void SetEnvironment(const Environment& environment);
    void SetSun(const Light& sun);

    /// Does nothing once the block is full. Needs the camera's position.
    void AddLamp(const Light& light);

    /// Whether any lamp reaches a sphere, given relative to the camera.
    bool LampsReach(const Vec3& center, float radius) const;
};

}  // namespace engine::gl
