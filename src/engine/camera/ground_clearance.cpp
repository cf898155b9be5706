#include "engine/camera/ground_clearance.h"

#include "engine/content/type_builder.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {

/// Higher than any ground, so that the ray down starts above it.
constexpr float kSky = 20000;
/// Sliding out along the line of sight may bring the camera over higher ground, which is looked at again so often.
constexpr int kTries = 4;

}  // namespace

void GroundClearance::Describe(TypeBuilder<GroundClearance>& type) {
    type.Field("layerMask", &GroundClearance::layerMask).Field("clearance", &GroundClearance::clearance);
}

std::optional<float> GroundClearance::LowestHeightAt(const Vec3& point) const {
    const CastHit ground = Service<Physics>().CastRay({point.x, kSky, point.z}, -kUp, 2 * kSky, layerMask);
    if (!ground || point.y >= ground.point.y + clearance) {
        return std::nullopt;
    }
    return ground.point.y + clearance;
}

void GroundClearance::AfterStage(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state, float /*seconds*/) {
    if (stage != CameraStage::Body) {
        return;
    }
    // A camera that aims at its target takes its aim after this, so it may simply rise. One that looks along a fixed
    // frame keeps what it follows in the same place on the screen only on the line from there to the camera.
    const Vec3 pivotToCamera = state.position - state.pivot;
    const bool slides = !state.lookAtPoint && pivotToCamera.y > 1;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::optional<float> lowest = LowestHeightAt(state.position);
        if (!lowest) {
            return;
        }
        state.position = slides ? state.pivot + pivotToCamera * ((*lowest - state.pivot.y) / pivotToCamera.y)
                                : Vec3{state.position.x, *lowest, state.position.z};
    }
}

}  // namespace engine
