#pragma once

#include "engine/camera/camera_state.h"
#include "engine/camera/lag.h"
#include "engine/scene/component.h"

namespace engine {

class VirtualCamera;

/// Adjusts the state of the virtual camera on its node, while it is enabled.
class CameraExtension : public Component {
public:
    /// `seconds` is the frame's length; `camera.isCut()` says when there is no earlier frame to go on from.
    virtual void AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) = 0;
};

/// A shot that the CameraBrain can show. Of the enabled ones the highest priority is live, and among equals the one
/// enabled last. While it is on screen it moves its own node, without the corrections.
class VirtualCamera final : public Component {
public:
    /// The frame in which `offset` is measured. Its up is also the camera's.
    enum class Binding {
        Target,  ///< That of the followed node.
        World,

        /// Along that same line, or the nose without one, and level. It passes over the top without a spin and then
        /// rights itself. The camera looks along this frame, so the followed node keeps its place on the screen.
        Orbit,
    };
    friend auto EnumNames(Binding /*binding*/) { return std::array{"target", "world", "orbit"}; }

    static void Describe(TypeBuilder<VirtualCamera>& type);

    int priority = 10;
    float fieldOfView = 60;
    std::optional<float> blendTime;  ///< Of the blend to this camera, in place of the brain's.

    /// Without it the camera stays where its node is. Every damping is the seconds by which the camera trails.
    Ref<Node> follow;
    Vec3 offset{0, 0, -10};
    Binding binding = Binding::Target;
    Vec3 damping;  ///< Along the axes of the binding's frame.
    float rotationDamping = 0;

    /// Without it the camera looks along the binding's frame or, following nothing, as its node does.
    Ref<Node> lookAt;
    Vec3 lookAtOffset;  ///< In the frame of the look-at target.
    Vec2 screenOffset;  ///< Where the target is held, right of and above the middle, in screen heights.
    float aimDamping = 0;

    /// As of the last frame in which it was on screen.
    const CameraState& state() const { return m_state; }

    /// Whether the state is being worked out with no frame before it: it has just come on screen, or its target has
    /// changed or jumped.
    bool isCut() const { return m_cut; }

    /// Works out this frame's state, once. The brain calls it.
    void Update();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsContinuous() const;
    std::optional<Vec3> LookAtPoint() const;
    Vec3 Sight() const;
    Quat BindingFrame(float seconds);
    void MoveBody(float seconds);
    void Aim(float seconds);
    void Extend(CameraStage stage, float seconds);

    CameraState m_state;
    std::vector<Ref<CameraExtension>> m_extensions;
    std::int64_t m_updatedFrame = -2;
    bool m_cut = true;
    Ref<Node> m_followed;
    Vec3 m_followedPosition;
    Vec3 m_behind;
    Quat m_orbit;
    LaggingRotation m_frame;
    LaggingRotation m_aim;
};

}  // namespace engine
