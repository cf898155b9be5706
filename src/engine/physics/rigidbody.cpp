/*
 * Keeps a body's true pose apart from the one its node shows, so that motion in fixed steps can be
 * displayed smoothly. A node that no longer reads as m_shown has been moved from outside, and its
 * place is taken over as a teleport. In a step, Physics calls AcceptTeleport, Accelerate, Advanced
 * and FinishStep in that order; after the steps, ShowBetweenSteps blends or projects the display
 * without touching the true pose.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/execution_order.h"

namespace engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.ExecutionOrder(order::kPhysics)
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Property("kinematic", &Rigidbody::kinematic, &Rigidbody::SetKinematic)
        .Field("interpolation", &Rigidbody::interpolation)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity);
}

void Rigidbody::CheckContent() {
    if (!(mass > 0)) {
        Fail("a rigid body needs a mass above 0");
    }
}

void Rigidbody::OnEnabled() {
    m_listed = true;
    // The node may have moved while the body was off the list, so the poses are read afresh before
    // Physics can step it.
    StartFromNode();
    Service<Physics>().Add(*this);
}

void Rigidbody::OnDisabled() {
    m_listed = false;
    // Accelerations not yet used are dropped, or they would push the body when it is enabled
    // again. The velocity stays.
    m_acceleration = m_angularAcceleration = {};
    Service<Physics>().Remove(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // A kinematic body is passed over by the steps, so its stored poses go stale and must be read
    // anew on a change. An unlisted body needs none of this, because OnEnabled does it.
    if (std::exchange(m_kinematic, kinematic) != kinematic && m_listed) {
        m_acceleration = m_angularAcceleration = {};
        StartFromNode();
    }
}

Vec3 Rigidbody::position() const {
    const Vec3 ofNode = node().position();
    // If the true position is 2 and the node shows 1.5, this gives 2. Once somebody has moved the
    // node to 7 it gives 7, even before AcceptTeleport has seen the move.
    return simulated() && ofNode == m_shown.position ? m_pose.position : ofNode;
}

Quat Rigidbody::rotation() const {
    const Quat ofNode = node().rotation();
    return simulated() && ofNode == m_shown.rotation ? m_pose.rotation : ofNode;
}

void Rigidbody::SetPosition(const Vec3& position) {
    node().SetPosition(position);
    m_pose.position = position;
    // Read back from the node, so that AcceptTeleport finds no difference and does not wipe the
    // history kept for interpolation during a step.
    m_shown.position = node().position();
    if (!Clock::InPhysicsStep()) {
        m_stepBefore.position = m_lastStep.position = position;
    }
}

void Rigidbody::SetRotation(const Quat& rotation) {
    node().SetRotation(rotation);
    m_pose.rotation = m_shown.rotation = node().rotation();
    if (!Clock::InPhysicsStep()) {
        m_stepBefore.rotation = m_lastStep.rotation = m_pose.rotation;
    }
}

void Rigidbody::AddAcceleration(const Vec3& acceleration) {
    if (!m_kinematic) {
        m_acceleration += acceleration;
    }
}

void Rigidbody::AddAngularAcceleration(const Vec3& acceleration) {
    if (!m_kinematic) {
        m_angularAcceleration += acceleration;
    }
}

// The turning part is the lever crossed with the acceleration, divided by 0.4 * r * r. With r =
// 0.5 that divisor is 0.1, so an acceleration of 2 at right angles to a lever of 0.5 gives 10
// radians per second squared.
void Rigidbody::AddAccelerationAt(const Vec3& acceleration, const Vec3& worldPoint) {
    AddAcceleration(acceleration);
    // The point was found on the node, so the lever is measured from there, not from the true pose.
    AddAngularAcceleration(glm::cross(worldPoint - node().position(), acceleration) / inertiaPerKilogram());
}

void Rigidbody::StartFromNode() {
    // All four poses start equal, so that nothing is blended from an earlier place.
    m_pose = m_lastStep = m_stepBefore = m_shown = {node().position(), node().rotation()};
    m_placedDuringSteps = Clock::InPhysicsStep();
}

// Position and rotation are taken separately: a body that is turned by hand each frame must lose no way by it.
void Rigidbody::AcceptTeleport(bool duringSteps) {
    if (const Vec3 position = node().position(); position != m_shown.position) {
        m_pose.position = m_lastStep.position = m_stepBefore.position = m_shown.position = position;
        m_placedDuringSteps = duringSteps;
    }
    if (const Quat rotation = node().rotation(); rotation != m_shown.rotation) {
        m_pose.rotation = m_lastStep.rotation = m_stepBefore.rotation = m_shown.rotation = rotation;
    }
}

void Rigidbody::Accelerate() {
    // The exchange empties the sum, so an added acceleration acts for one step only.
    velocity += (std::exchange(m_acceleration, {}) + (useGravity ? kGravity : Vec3())) * Clock::kStep;
    // The floor at 0 keeps strong drag from reversing the motion: were step times drag 1.2, the
    // factor would be -0.2.
    velocity *= std::max(0.0F, 1 - Clock::kStep * drag);
    angularVelocity += std::exchange(m_angularAcceleration, {}) * Clock::kStep;
    angularVelocity *= std::max(0.0F, 1 - Clock::kStep * angularDrag);
    if (!IsFinite(velocity) || !IsFinite(angularVelocity)) {
        Log::Error("The velocity of \"{}\" is not finite; it has been stopped.", name());
        velocity = angularVelocity = {};
    }
}

Rigidbody::Pose Rigidbody::Advanced(float seconds) const {
    const float rate = glm::length(angularVelocity);
    // The division needs a rate above zero to give an axis. The turn is multiplied from the left
    // because the angular velocity is about the world's axes.
    const Quat turn = rate > 1e-9F ? glm::angleAxis(rate * seconds, angularVelocity / rate) : Quat();
    return {m_pose.position + velocity * seconds, glm::normalize(turn * m_pose.rotation)};
}

void Rigidbody::FinishStep() {
    // Shifts the history by one: the old last pose becomes the one before, and the new pose
    // becomes the last.
    m_stepBefore = std::exchange(m_lastStep, m_pose);
    m_placedDuringSteps = false;
    Show(m_pose);
}

void Rigidbody::ShowBetweenSteps() {
    // It has no step behind it yet, but must be seen as late as the body that it has just left.
    if (std::exchange(m_placedDuringSteps, false)) {
        // A teleport made all stored poses equal, so the earlier one is worked out by running the
        // motion backwards for one step.
        m_stepBefore = Advanced(-Clock::kStep);
    }
    const float fraction = Clock::StepFraction();
    if (interpolation == Interpolation::interpolate) {
        // Between 2 and 4, a fraction of 0.25 shows 2.5.
        Show({Lerp(m_stepBefore.position, m_pose.position, fraction),
              Nlerp(m_stepBefore.rotation, m_pose.rotation, fraction)});
    } else if (interpolation == Interpolation::extrapolate) {
        Show(Advanced(fraction * Clock::kStep));
    }
}

void Rigidbody::Show(const Pose& pose) {
    node().SetPose(pose.position, pose.rotation);
    // Stored as the node reports it, not as given, because teleports are detected by exact
    // comparison.
    m_shown = {node().position(), node().rotation()};
}

}  // namespace engine
