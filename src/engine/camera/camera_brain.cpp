#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_rig.h"
#include "engine/content/type_builder.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

Ref<Node> NodeOf(const Ref<VirtualCamera>& camera) {
    return camera ? &camera->node() : nullptr;
}

}  // namespace

Ref<CameraBrain> CameraBrain::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Find<CameraBrain>() : nullptr;
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.ExecutionOrder(100)
        .Field("blendTime", &CameraBrain::blendTime)
        .Field("onCameraActivated", &CameraBrain::onCameraActivated);
}

float CameraBrain::Shot::weight() const {
    return elapsed < duration ? glm::smoothstep(0.0F, duration, elapsed) : 1;
}

bool CameraBrain::IsLive(const Ref<VirtualCamera>& camera) const {
    return camera && std::ranges::find(m_shots, camera, &Shot::camera) != m_shots.end();
}

void CameraBrain::OnLateFrame() {
    const Ref<VirtualCamera> foremost = Service<CameraRig>().Foremost();
    const Ref<VirtualCamera> previous = std::exchange(m_live, foremost);
    if (!foremost) {
        m_shots.clear();
        return;
    }
    if (foremost != previous) {
        m_shots.push_back({foremost, {}, m_shots.empty() ? 0 : foremost->blendTime.value_or(blendTime)});
    }
    AdvanceShots();
    ShowShots();
    if (foremost != previous) {
        onCameraActivated.Invoke(NodeOf(foremost), NodeOf(previous));
    }
}

void CameraBrain::AdvanceShots() {
    std::size_t hidden = 0;
    for (std::size_t i = 0; i < m_shots.size(); ++i) {
        m_shots[i].elapsed += Clock::Delta();
        hidden = m_shots[i].weight() >= 1 ? i : hidden;
    }
    m_shots.erase(m_shots.begin(), m_shots.begin() + static_cast<std::ptrdiff_t>(hidden));
    for (Shot& shot : m_shots) {
        if (shot.camera) {
            shot.camera->Update();
            shot.state = shot.camera->state();
        }
    }
}

void CameraBrain::ShowShots() const {
    Vec3 position = m_shots.front().state.finalPosition();
    Quat orientation = m_shots.front().state.finalOrientation();
    float fieldOfView = m_shots.front().state.fieldOfView;
    for (const Shot& shot : std::span(m_shots).subspan(1)) {
        position = Lerp(position, shot.state.finalPosition(), shot.weight());
        orientation = Slerp(orientation, shot.state.finalOrientation(), shot.weight());
        fieldOfView = Lerp(fieldOfView, shot.state.fieldOfView, shot.weight());
    }
    node().SetPose(position, orientation);
    if (const Ref<Camera> camera = Find<Camera>()) {
        camera->fieldOfView = fieldOfView;
    }
}

}  // namespace engine
