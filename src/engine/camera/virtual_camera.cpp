/*
 * Works out a camera's state once a frame: the body trails the followed node, the aim turns
 * towards the look-at point, and the extensions adjust the result after each stage. All steps read
 * and write `m_state`, so their order matters. A frame that does not go on from the one before is
 * a cut, in which every damped value starts at its goal.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_rig.h"
#include "engine/content/type_builder.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/travel.h"

namespace engine {
namespace {

/// The turn that takes what is in the middle of the screen to `offset`.
Quat ScreenShift(const Vec2& offset, float fieldOfView) {
    // At distance 1 the screen is 2 * tan(fov / 2) high, so at 60 degrees an offset of 0.25 is a
    // slope of 0.289, or about 16 degrees. The camera turns the opposite way to bring the target
    // there, hence the conjugate.
    const Vec2 slope = offset * (2 * Tan(fieldOfView / 2 * kDegToRad));
    return glm::conjugate(LookRotation({slope, 1}));
}

/// `frame` with its z axis swung to `direction`: by yaw and pitch near its own horizon, and the shortest way towards
/// its poles, where yaw and pitch would spin it.
Quat TurnedTowards(const Quat& frame, const Vec3& direction) {
    const Vec3 local = Normalized(glm::conjugate(frame) * direction);
    if (local == Vec3{}) {
        return frame;
    }
    const Quat shortest(kForward, local);
    // Yaw and pitch alone apply up to about 17 degrees from the horizon, and the shortest way
    // alone from about 72.
    return frame * Slerp(LookRotation(local), shortest, glm::smoothstep(0.3F, 0.95F, std::abs(local.y)));
}

/// `frame` with its z axis swung the shortest way to `direction`, and rolled a little further towards upright.
Quat Levelled(const Quat& frame, const Vec3& direction, float seconds) {
    constexpr float kLevellingTime = 0.15F;
    constexpr float kMaxRollRate = 110;
    const Quat swung = glm::normalize(Quat(frame * kForward, direction) * frame);
    const Vec2 up(glm::conjugate(swung) * kUp);
    // In a frame of 1/60 s about a tenth of the roll is due: 9.5 degrees out of 90, which the rate
    // limit then cuts to 1.8.
    const float roll = Atan2(-up.x, up.y) * kRadToDeg * (1 - std::exp(-seconds / kLevellingTime));
    // Towards the poles `up` shrinks, since no way is upright there.
    return swung * AngleAxis(Clamp(roll, -kMaxRollRate * seconds, kMaxRollRate * seconds) * glm::length(up), kForward);
}

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("blendTime", &VirtualCamera::blendTime)
        .Field("follow", &VirtualCamera::follow)
        .Field("offset", &VirtualCamera::offset)
        .Field("binding", &VirtualCamera::binding)
        .Field("damping", &VirtualCamera::damping)
        .Field("rotationDamping", &VirtualCamera::rotationDamping)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("screenOffset", &VirtualCamera::screenOffset)
        .Field("aimDamping", &VirtualCamera::aimDamping);
}

void VirtualCamera::OnCreated() {
    // Gathered once, so an extension that joins the node later is not called.
    m_extensions = node().FindAll<CameraExtension>();
}

void VirtualCamera::OnEnabled() {
    Service<CameraRig>().Add(*this);
}

void VirtualCamera::OnDisabled() {
    Service<CameraRig>().Remove(*this);
}

void VirtualCamera::Update() {
    // A second call in the same frame would advance the damping twice.
    if (m_updatedFrame == Clock::Frame()) {
        return;
    }
    // This compares with the frame and the node of the last update, so it must come before both
    // are overwritten.
    m_cut = !IsContinuous();
    m_updatedFrame = Clock::Frame();
    m_followed = follow;
    if (m_cut) {
        m_frame.Reset();
        m_aim.Reset();
    }

    const float seconds = Clock::Delta();
    m_state = {node().position(), node().rotation(), fieldOfView, LookAtPoint(), node().position()};
    MoveBody(seconds);
    Extend(CameraStage::Body, seconds);
    Aim(seconds);
    // The node gets the pose without the corrections, because the next frame starts from the node
    // and would add them again. What later stages change reaches only `m_state`.
    node().SetPose(m_state.position, m_state.orientation);
    for (const CameraStage stage : {CameraStage::Aim, CameraStage::Noise, CameraStage::Finalize}) {
        Extend(stage, seconds);
    }
}

bool VirtualCamera::IsContinuous() const {
    const bool jumped = follow && IsJump(follow->position() - m_followedPosition, Clock::Delta());
    // `m_updatedFrame` starts at -2, so that even frame 0 counts as a cut.
    return m_updatedFrame == Clock::Frame() - 1 && follow == m_followed && !jumped;
}

std::optional<Vec3> VirtualCamera::LookAtPoint() const {
    if (!lookAt) {
        return {};
    }
    return lookAt->position() + lookAt->DirectionToWorld(lookAtOffset);
}

Vec3 VirtualCamera::Sight() const {
    const Vec3 sight = lookAt && lookAt != follow ? Normalized(*m_state.lookAtPoint - follow->position()) : Vec3{};
    return sight == Vec3{} ? follow->forward() : sight;
}

Quat VirtualCamera::BindingFrame(float seconds) {
    switch (binding) {
        case Binding::World:
            return {};
        case Binding::Orbit:
            // Carrying the last orbit on lets the frame pass over the top; a fresh look rotation
            // would flip there.
            m_orbit = m_cut ? LookRotation(Sight()) : Levelled(m_orbit, Sight(), seconds);
            return m_orbit;
        case Binding::Target:
            break;
    }
    return follow->rotation();
}

void VirtualCamera::MoveBody(float seconds) {
    if (!follow) {
        return;
    }
    const Quat frame = m_frame.Follow(BindingFrame(seconds), rotationDamping, seconds);
    const Quat toFrame = glm::conjugate(frame);
    const Vec3 position = follow->position();
    const Vec3 moved = position - std::exchange(m_followedPosition, position);
    // `m_behind` is kept in world axes but damped along those of the frame, so it is turned in and
    // out again. At a steady 20 m/s along an axis with damping 0.5 it settles at 10 metres.
    m_behind = m_cut ? Vec3{} : frame * Lag(toFrame * m_behind, toFrame * moved, damping, seconds);
    m_state.position = position - m_behind + frame * offset;
    m_state.orientation = frame;
    m_state.pivot = position;
}

void VirtualCamera::Aim(float seconds) {
    if (m_state.lookAtPoint && !(follow && binding == Binding::Orbit)) {
        const Vec3 sight = *m_state.lookAtPoint - m_state.finalPosition();
        const bool banks = follow && binding == Binding::Target;
        const Quat goal = banks ? TurnedTowards(m_state.orientation, sight) : LookRotation(sight);
        m_state.orientation = m_aim.Follow(goal, aimDamping, seconds);
    } else {
        // When aiming resumes, it then lands on its goal instead of trailing from an old one.
        m_aim.Reset();
    }
    // With neither, the orientation comes from the node, which already holds last frame's result,
    // and the shift would add up from frame to frame.
    if (m_state.lookAtPoint || follow) {
        m_state.orientation *= ScreenShift(screenOffset, m_state.fieldOfView);
    }
}

void VirtualCamera::Extend(CameraStage stage, float seconds) {
    for (const Ref<CameraExtension>& extension : m_extensions) {
        if (extension && extension->enabled()) {
            Guarded([&] { extension->AfterStage(*this, stage, m_state, seconds); });
        }
    }
}

}  // namespace engine
