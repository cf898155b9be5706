#pragma once

#include "engine/core/math.h"

namespace engine {

/// Whether something that moved that far in that time was put there, since nothing flies so fast.
inline bool IsJump(const Vec3& moved, float seconds) {
    constexpr float kFastestFlight = 2500;
    return glm::length(moved) > kFastestFlight * seconds;
}

}  // namespace engine
