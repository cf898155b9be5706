/*
 * Drives the real camera's pose and field of view from virtual cameras. Each late frame it asks
 * the CameraRig service for the foremost one and stacks a new shot when that changes. The shots
 * are then advanced and blended from the bottom up, so a switch during a blend starts from the
 * view as it is at that moment.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_rig.h"
#include "engine/content/type_builder.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/execution_order.h"

namespace engine {
namespace {

Ref<Node> NodeOf(const Ref<VirtualCamera>& camera) {
    return camera ? &camera->node() : nullptr;
}

/// From the pivot to the camera, in the camera's frame. Blending this keeps a shared pivot in view.
Vec3 Arm(const CameraState& state) {
    return glm::conjugate(state.finalOrientation()) * (state.finalPosition() - state.pivot);
}

/// That share of `turn`, the long way round if its sign says so.
Quat Share(const Quat& turn, float share) {
    const Vec3 axis(turn.x, turn.y, turn.z);
    // The vector part's length is the sine of half the angle and w its cosine. A negative w
    // therefore gives more than half a turn: for a half angle of 100 degrees the turn is 200, and
    // a share of 0.5 is 100.
    const float sine = glm::length(axis);
    return sine > 0 ? glm::angleAxis(2 * Atan2(sine, turn.w) * share, axis / sine) : Quat{};
}

}  // namespace

Ref<CameraBrain> CameraBrain::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Find<CameraBrain>() : nullptr;
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.ExecutionOrder(order::kCameraRig)
        .Field("blendTime", &CameraBrain::blendTime)
        .Field("onCameraActivated", &CameraBrain::onCameraActivated);
}

float CameraBrain::Shot::weight() const {
    // A duration of zero gives full weight at once and keeps smoothstep from dividing by zero. A
    // quarter of the way through a blend the weight is about 0.16.
    return elapsed < duration ? glm::smoothstep(0.0F, duration, elapsed) : 1;
}

bool CameraBrain::IsLive(const Ref<VirtualCamera>& camera) const {
    return camera && std::ranges::find(m_shots, camera, &Shot::camera) != m_shots.end();
}

void CameraBrain::OnLateFrame() {
    const Ref<VirtualCamera> foremost = Service<CameraRig>().Foremost();
    const Ref<VirtualCamera> previous = std::exchange(m_live, foremost);
    if (!foremost) {
        // The node keeps its last pose, and the next camera cuts in without a blend because the
        // list is empty.
        m_shots.clear();
        return;
    }
    if (foremost != previous) {
        m_shots.push_back({foremost, {}, m_shots.empty() ? 0 : foremost->blendTime.value_or(blendTime)});
    }
    AdvanceShots();
    ShowShots();
    // Handlers are called after the shots have been worked through, so they find the new view
    // already in place.
    if (foremost != previous) {
        onCameraActivated.Invoke(NodeOf(foremost), NodeOf(previous));
    }
}

void CameraBrain::AdvanceShots() {
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < m_shots.size(); ++i) {
        m_shots[i].elapsed += Clock::Delta();
        // This finds the last shot at full weight, which covers those below it: for weights 1,
        // 0.6, 1 and 0.3 the first two are erased. The front shot is thus always at full weight,
        // as ShowShots expects.
        hidden = m_shots[i].weight() >= 1 ? i : hidden;
    }
    m_shots.erase(m_shots.begin(), m_shots.begin() + static_cast<std::ptrdiff_t>(hidden));
    for (Shot& shot : m_shots) {
        // A shot whose camera is gone keeps its last state, so a blend away from it can still
        // finish.
        if (shot.camera) {
            shot.camera->Update();
            shot.state = shot.camera->state();
        }
    }
}

void CameraBrain::ShowShots() {
    const CameraState& first = m_shots.front().state;
    Vec3 pivot = first.pivot;
    Vec3 arm = Arm(first);
    Quat orientation = first.finalOrientation();
    float fieldOfView = first.fieldOfView;
    for (Shot& shot : std::span(m_shots).subspan(1)) {
        // Between opposite views the shorter way can change sides, and the blend must not jump with it.
        const Quat turn = glm::conjugate(orientation) * shot.state.finalOrientation();
        // A quaternion and its negative are the same orientation, but Share turns them opposite
        // ways round. Taking the sign closer to the last frame's keeps the direction as the angle
        // passes 180 degrees.
        shot.turn = glm::dot(turn, shot.turn) < 0 ? -turn : turn;
        orientation *= Share(shot.turn, shot.weight());
        pivot = Lerp(pivot, shot.state.pivot, shot.weight());
        arm = Lerp(arm, Arm(shot.state), shot.weight());
        fieldOfView = Lerp(fieldOfView, shot.state.fieldOfView, shot.weight());
    }
    // This reverses Arm with the blended values, so a single shot gets its own final position
    // back.
    node().SetPose(pivot + orientation * arm, orientation);
    if (const Ref<Camera> camera = Find<Camera>()) {
        camera->fieldOfView = fieldOfView;
    }
}

}  // namespace engine
