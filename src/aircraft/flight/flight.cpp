/*
 * Each physics step reads a destination and a throttle from the providers found in the parents,
 * eases both, and pushes the rigidbody with accelerations matched to its drag. OnDeploy has to
 * come first, because it finds the body and records the drags that UseDrag switches on and off.
 * Destruction disables the component, which trades drag for gravity; OnDefaults enables it again
 * and clears the motion for the next life.
 */
#include "aircraft/flight/flight.h"

namespace VorunGames::Flight {

using engine::Clock;

void Flight::Describe(engine::TypeBuilder<Flight>& type) {
    type.Field("controlHardness", &Flight::controlHardness)
        .Field("maxSpeed", &Flight::maxSpeed)
        .Field("maxAngularVelocity", &Flight::maxAngularVelocity)
        .Field("torquePenalty", &Flight::torquePenalty)
        .Field("torqueSensivityAngle", &Flight::torqueSensivityAngle)
        .Field("horizontalSensivityAngle", &Flight::horizontalSensivityAngle)
        .Field("movementSensivityTime", &Flight::movementSensivityTime)
        .Field("angularSensivityTime", &Flight::angularSensivityTime)
        .Method("ForceThrottle", &Flight::ForceThrottle);
}

void Flight::SetFakeMode(bool fakeMode) {
    m_fakeMode = fakeMode;
    // Fake mode adds no accelerations, so drag left on would brake a body that nothing here
    // drives.
    UseDrag(!fakeMode);
}

void Flight::OnDeploy() {
    m_rigidbody = FindInParents<engine::Rigidbody>(engine::Search::IncludeInactive);
    // Read before UseDrag can overwrite it, since this is the value restored later.
    m_initDrag = m_rigidbody->drag;
    // Drag times step equals controlHardness, which makes the divisor in DragCompensation 1 -
    // controlHardness: 0.5 by default, and zero at a hardness of 1.
    m_initAngularDrag = controlHardness / Clock::kStep;
    UseDrag(true);
}

void Flight::OnLifecycleBegin() {
    m_desinationProvider = FindInParents<IDestinationProvider>();
    m_throttleProvider = FindInParents<IThrottleProvider>();
    m_destructionProvider = FindInParents<DamageModel::IDestructionProvider>();
    m_destructionProvider->onDestruction().AddListener(engine::Bind(this, &Flight::OnDestruction));
}

void Flight::OnDefaults() {
    SetEnabled(true);
    m_destination = m_destinationOffset = m_actualTorque = m_localVelocity = {};
    // Sets demand and actual throttle together, so the aircraft doesn't ease down from the
    // throttle of its previous life.
    ForceThrottle(0);
    m_rigidbody->velocity = {};
    m_rigidbody->angularVelocity = {};
}

void Flight::OnLifecycleComplete() {
    m_destructionProvider->onDestruction().RemoveListener(engine::Bind(this, &Flight::OnDestruction));
}

void Flight::OnEnabled() {
    // In fake mode drag stays as SetFakeMode left it; only gravity follows the enabled state.
    if (!m_fakeMode) {
        UseDrag(true);
    }
    m_rigidbody->useGravity = false;
}

void Flight::OnDisabled() {
    if (!m_fakeMode) {
        UseDrag(false);
    }
    m_rigidbody->useGravity = true;
}

void Flight::OnPhysicsStep() {
    // Velocities are refreshed ahead of the fake-mode exit, so their readers stay current in that
    // mode too.
    m_velocity = m_rigidbody->velocity;
    m_localVelocity = node().DirectionToLocal(m_velocity);
    if (m_fakeMode) {
        return;
    }
    // The penalty curve is read at a ratio: 150 with a maxSpeed of 300 reads it at 0.5. maxSpeed
    // must not be zero.
    const engine::Vec3 torque =
        SteeringTorque(node(), m_desinationProvider->Destination(), torqueSensivityAngle, horizontalSensivityAngle) *
        torquePenalty.Evaluate(glm::length(m_velocity) / maxSpeed);
    m_actualTorque = engine::SmoothDamp(m_actualTorque, torque, actualDeltaTorque,
                                        angularSensivityTime * kSmoothingScale, Clock::kStep);
    m_actualThrottle = engine::SmoothDamp(m_actualThrottle, m_throttleProvider->Throttle(), actualDeltaThrottle,
                                          movementSensivityTime * kSmoothingScale, Clock::kStep);
    // With the defaults, a throttle of 1.3 aims for a speed of 390, and a full roll torque for 90
    // degrees a second.
    ApplyFlightAccelerations(*m_rigidbody, node(), m_actualThrottle * maxSpeed, maxAngularVelocity * m_actualTorque);
}

void Flight::UseDrag(bool used) {
    m_rigidbody->drag = used ? m_initDrag : 0;
    m_rigidbody->angularDrag = used ? m_initAngularDrag : 0;
}

}  // namespace VorunGames::Flight
