#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/scene/layer.h"

namespace engine {

/// Keeps a camera that stands off a falling or fallen aircraft out of the hills: where the ground under it rises to
/// within `clearance` metres, the camera is lifted, so that what it shows stays where it was on the screen.
class GroundClearance final : public CameraExtension {
public:
    static void Describe(TypeBuilder<GroundClearance>& type);

    LayerMask layerMask;
    float clearance = 30;

    void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) override;

private:
    /// The height that `point` must be raised to, if it is too low.
    std::optional<float> LowestHeightAt(const Vec3& point) const;
};

}  // namespace engine
