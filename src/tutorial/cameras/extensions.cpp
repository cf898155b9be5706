/*
 * Adjusts virtual cameras after their Body stage. One extension offsets the position by the size
 * of the followed object. The gyro extensions share a smoothing step that turns the device's
 * rotation rate into angles, then differ in Response, which scales the goal, and Apply, which
 * shifts or tilts the camera. Corrections are added to the state, not written over it.
 */
#include "tutorial/cameras/extensions.h"

#include "engine/camera/camera_brain.h"
#include "engine/input/input.h"
#include "presentation/hud/mesh_bounds.h"

using engine::CameraStage;
using engine::CameraState;
using engine::Vec3;
using engine::VirtualCamera;
using BoundsOffset = CamrigBoundsOffsetExtention;
using Gyro = AbstractCamrigGyroExtention;

namespace {

// With no look-at point the sight runs to the world origin.
Vec3 Sight(const CameraState& state) {
    return state.lookAtPoint.value_or(Vec3{}) - state.finalPosition();
}

}  // namespace

void BoundsOffset::Describe(engine::TypeBuilder<BoundsOffset>& type) {
    type.Field("forward", &BoundsOffset::forward).Field("side", &BoundsOffset::side);
}

void BoundsOffset::AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float /*seconds*/) {
    if (stage != CameraStage::Body || !camera.follow) {
        return;
    }
    // Measured once and then kept, even if the camera later follows something else. A size of zero
    // is measured again next time.
    if (m_size == Vec3{}) {
        m_size = VorunGames::UI::ScaledMeshSize(*camera.follow);
    }
    const float largest = std::max({m_size.x, m_size.y, m_size.z});
    // For a size of (10, 4, 16), forward -0.5 and side 0.2 give (2, 0, -8) in the camera's frame:
    // 2 to its right and 8 back.
    state.positionCorrection += state.orientation * Vec3(m_size.x * side, 0, largest * forward);
}

void Gyro::Describe(engine::TypeBuilder<Gyro>& type) {
    type.Field("smooth", &Gyro::smooth)
        .Field("powerXAxis", &Gyro::powerXAxis)
        .Field("powerYAxis", &Gyro::powerYAxis)
        .Field("powerZAxis", &Gyro::powerZAxis);
}

void Gyro::AfterStage(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state, float seconds) {
    const std::optional<Vec3>& rate = engine::Service<engine::Input>().rotationRate();
    if (stage != CameraStage::Body || !rate) {
        return;
    }
    // During a blend the angles are frozen but still applied below, so the camera does not jump
    // back to its uncorrected pose.
    if (!engine::CameraBrain::Main()->isBlending()) {
        const Vec3 goal = *rate * Vec3(powerXAxis, powerYAxis, powerZAxis) * Response(state);
        // Closes a share of the gap per update: smooth 2 at 0.02 seconds covers 4 percent. When
        // the device stops turning the goal is 0 and the angles ease back.
        m_angles = engine::Lerp(m_angles, goal, smooth * seconds);
    }
    Apply(m_angles, state);
}

Vec3 CamrigGyroPositionExtention::Response(const CameraState& state) const {
    constexpr float kDegreeMetres = 50;
    const float distance = glm::length(Sight(state));
    // At 100 metres this is half a degree, at 50 one degree. The sideways shift, angle times
    // distance, thus stays near 0.87 metres at any range. Zero distance gives 0 instead of a
    // division by zero.
    return Vec3(distance > 0 ? kDegreeMetres / distance : 0);
}

void CamrigGyroPositionExtention::Apply(const Vec3& angles, CameraState& state) const {
    const auto about = [&](float degrees, const Vec3& axis) {
        return engine::AngleAxis(degrees, state.orientation * axis);
    };
    const engine::Quat turn =
        about(angles.x, engine::kRight) * about(angles.y, engine::kUp) * about(angles.z, engine::kForward);
    const Vec3 sight = Sight(state);
    // The difference between the turned and the unturned sight is the shift. A zero turn gives
    // none, and a roll about the line of sight moves nothing.
    state.positionCorrection += turn * sight - sight;
}

void CamrigGyroRotationExtention::Apply(const Vec3& angles, CameraState& state) const {
    state.orientationCorrection *= engine::Euler(angles);
}
