/*
 * Steers a rigidbody towards the destination and drives it at the throttle's share of maxSpeed.
 * Each physics step computes a steering torque, weakens it by speed, smooths torque and throttle,
 * and applies both. While disabled, the body has gravity and no drag.
 */
#include "local/simple_flight/flight.h"

using engine::Clock;
using engine::Vec3;

void Flight::Describe(engine::TypeBuilder<Flight>& type) {
    type.Field("destination", &Flight::destination)
        .Field("throttle", &Flight::throttle)
        .Field("controlHardness", &Flight::controlHardness)
        .Field("maxSpeed", &Flight::maxSpeed)
        .Field("maxAngularVelocity", &Flight::maxAngularVelocity)
        .Field("torquePenalty", &Flight::torquePenalty)
        .Field("torqueSensivityAngle", &Flight::torqueSensivityAngle)
        .Field("horizontalSensivityAngle", &Flight::horizontalSensivityAngle)
        .Field("throttleSensivityTime", &Flight::throttleSensivityTime)
        .Field("torqueSensivityTime", &Flight::torqueSensivityTime)
        .Method("OnDefaults", &Flight::OnDefaults);
}

void Flight::OnCreated() {
    m_rigidbody = FindInParents<engine::Rigidbody>(engine::Search::IncludeInactive);
    // Read before OnDefaults, because enabling writes the stored drags back to the body.
    m_drag = m_rigidbody->drag;
    // Dividing by the step makes drag times step equal controlHardness, 0.5 by default. It is
    // computed only here, so a later change of controlHardness has no effect.
    m_angularDrag = controlHardness / Clock::kStep;
    OnDefaults();
}

void Flight::OnDefaults() {
    SetEnabled(true);
    m_actualThrottle = 0;
    m_actualTorque = m_rigidbody->velocity = m_rigidbody->angularVelocity = {};
}

void Flight::SetFlying(bool flying) {
    m_rigidbody->useGravity = !flying;
    m_rigidbody->drag = flying ? m_drag : 0;
    m_rigidbody->angularDrag = flying ? m_angularDrag : 0;
}

void Flight::OnPhysicsStep() {
    // At speed 150 with maxSpeed 300 the curve is read at 0.5.
    const float penalty = torquePenalty.Evaluate(glm::length(m_rigidbody->velocity) / maxSpeed);
    const Vec3 steering =
        VorunGames::Flight::SteeringTorque(node(), destination, torqueSensivityAngle, horizontalSensivityAngle);
    m_actualTorque = engine::SmoothDamp(m_actualTorque, steering * penalty, m_torqueRate,
                                        torqueSensivityTime * SENSIVITY_MOD, Clock::kStep);
    m_actualThrottle = engine::SmoothDamp(m_actualThrottle, throttle, m_throttleRate,
                                          throttleSensivityTime * SENSIVITY_MOD, Clock::kStep);
    VorunGames::Flight::ApplyFlightAccelerations(*m_rigidbody, node(), m_actualThrottle * maxSpeed,
                                                 maxAngularVelocity * m_actualTorque);
}
