#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Where a body's node is between two physics steps.
enum class Interpolation {
    none,         ///< Where the last step left it.
    interpolate,  ///< Between the last two steps: smooth, and one step late.
    extrapolate,  ///< Ahead of the last step, along its velocity.
};

inline auto EnumNames(Interpolation /*mode*/) {
    return std::array{"none", "interpolate", "extrapolate"};
}

/// Moves its node by velocity, accelerations and contacts. It bumps into things with the first solid collider on its
/// own node. Each step, for linear and angular motion alike: v += a * dt, v *= max(0, 1 - dt * drag), then the move.
///
/// Inside a physics step the node is at the body's true pose. Moving the node by hand is a teleport.
/// Everything here can be used while the node is inactive.
class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05F;
    bool useGravity = true;
    Interpolation interpolation = Interpolation::none;
    Vec3 velocity;
    Vec3 angularVelocity;  ///< In radians a second, about the world's axes.

    static void Describe(TypeBuilder<Rigidbody>& type);

    /// A kinematic body goes wherever its node is taken, and ignores its velocity and all accelerations.
    bool kinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);

    /// The true pose, which an interpolated node shows a little later.
    Vec3 position() const;
    Quat rotation() const;

    /// Inside a physics step the move is interpolated like any other; outside it is a teleport.
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    /// The velocity in the body's own frame.
    Vec3 LocalVelocity() const { return glm::conjugate(rotation()) * velocity; }

    /// Accelerations throughout the next physics step, whatever the mass.
    void AddAcceleration(const Vec3& acceleration);
    void AddAngularAcceleration(const Vec3& acceleration);

    /// Off centre it also turns the body, as it would a solid ball the size of the body's collider.
    void AddAccelerationAt(const Vec3& acceleration, const Vec3& worldPoint);

    void CheckContent() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics;
    friend class ContactSolver;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    bool simulated() const { return m_listed && !m_kinematic; }
    float inertiaPerKilogram() const { return 0.4F * m_radius * m_radius; }

    void StartFromNode();
    void AcceptTeleport(bool duringSteps);
    void Accelerate();
    Pose Advanced(float seconds) const;
    void FinishStep();
    void ShowBetweenSteps();
    void Show(const Pose& pose);

    Pose m_pose;
    Pose m_lastStep;    ///< At the end of the last step.
    Pose m_stepBefore;  ///< At the end of the one before.
    Pose m_shown;       ///< What the node was given last. If it reads otherwise, somebody has moved it.
    Vec3 m_acceleration;
    Vec3 m_angularAcceleration;
    float m_radius = 1;
    bool m_kinematic = false;
    bool m_listed = false;
    bool m_placedDuringSteps = false;
};

}  // namespace engine
