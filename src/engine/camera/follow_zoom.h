#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Sets the field of view so that `width` metres fill the screen's height at the look-at target, or all of that target
/// if it is a larger TargetGroup.
class FollowZoom final : public CameraExtension {
public:
    static void Describe(TypeBuilder<FollowZoom>& type);

    float width = 2;
    float damping = 0.3F;
    float minFieldOfView = 3;
    float maxFieldOfView = 60;

    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;

private:
    float m_fieldOfView = 60;
};

}  // namespace engine
