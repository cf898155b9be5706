#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace engine {

/// The steps by which a virtual camera works out its state, in their order.
enum class CameraStage { Body, Aim, Noise, Finalize };

inline auto EnumNames(CameraStage /*stage*/) {
    return std::array{"body", "aim", "noise", "finalize"};
}

/// What a virtual camera would show in this frame. The corrections start afresh in each frame, and no damping sees
/// them.
struct CameraState {
    Vec3 position;
    Quat orientation;
    float fieldOfView = 60;
    std::optional<Vec3> lookAtPoint;
    Vec3 pivot;                  ///< What a blend swings it around: the node that it follows, or else itself.
    Vec3 positionCorrection;     ///< In the world.
    Quat orientationCorrection;  ///< In the camera's own frame.

    Vec3 finalPosition() const { return position + positionCorrection; }
    Quat finalOrientation() const { return orientation * orientationCorrection; }
};

}  // namespace engine
