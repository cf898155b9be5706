/*
 * Turns scene settings into the values the shaders read, with colours made linear and lamps placed
 * relative to the camera. The setters expect a freshly made block.
 */
#include "engine/render/gl/frame_block.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace engine::gl {
namespace {

/// As the shaders do it.
Vec3 Linear(const Color& color) {
    // Squaring approximates the display curve: 0.5 becomes 0.25. Alpha is dropped.
    const Vec3 authored(color.vector());
    return authored * authored;
}

}  // namespace

void FrameBlock::SetEnvironment(const Environment& environment) {
    ambientSky = Linear(environment.ambientSky);
    ambientHorizon = Linear(environment.ambientHorizon);
    ambientGround = Linear(environment.ambientGround);
    fogColor = Linear(environment.fogColor);
    // Fields of the modes not chosen are left alone, so they stay 0 in a fresh block.
    if (environment.fogMode == FogMode::ExponentialSquared) {
        fogDensity = environment.fogDensity;
    } else if (environment.fogMode == FogMode::Linear) {
        fogStart = environment.fogStart;
        // A start of 0 and an end of 300 give 1/300 per unit; the floor avoids division by zero
        // when both are equal.
        fogSlope = 1 / std::max(environment.fogEnd - environment.fogStart, 1e-3F);
    }
}

void FrameBlock::SetSun(const Light& sun) {
    toSun = -sun.node().forward();
    sunColor = Linear(sun.color) * sun.intensity;
}

void FrameBlock::AddLamp(const Light& light) {
    if (lampCount == static_cast<int>(lamps.size())) {
        return;
    }
    Lamp& lamp = lamps.at(lampCount++);
    lamp.position = light.node().position() - cameraPosition;
    lamp.inverseRangeSquared = 1 / std::max(light.range * light.range, 1e-6F);
    lamp.color = Linear(light.color) * light.intensity;
}

bool FrameBlock::LampsReach(const Vec3& center, float radius) const {
    return std::any_of(lamps.begin(), lamps.begin() + lampCount, [&](const Lamp& lamp) {
        // Recovers the range from its stored form: a range of 10 is kept as 0.01, whose inverse
        // root is 10.
        return glm::distance(lamp.position, center) < radius + glm::inversesqrt(lamp.inverseRangeSquared);
    });
}

}  // namespace engine::gl
