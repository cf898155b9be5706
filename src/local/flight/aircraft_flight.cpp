/*
 * Steers an aircraft towards its destination and runs its afterburner through ready, active,
 * cooldown and ready again. The physics step eases throttle and torque towards the wanted values
 * before it applies them. The afterburner only changes the wanted throttle, so a boost builds up
 * and fades through the same smoothing.
 */
#include "local/flight/aircraft_flight.h"

using engine::Clock;
using engine::Routine;
using engine::Vec3;

namespace {

/// How many smoothing times it takes, about, to arrive.
constexpr float kSmoothingTimesToArrive = 1.9F;

// Far enough that drifting aside hardly turns the course: 100 units off the line at this distance
// is about 0.006 degrees.
constexpr float kFarAhead = 1e6F;

}  // namespace

void AircraftFlight::Describe(engine::TypeBuilder<AircraftFlight>& type) {
    type.Field("destination", &AircraftFlight::destination)
        .Field("throttle", &AircraftFlight::throttle)
        .Field("flightSpeed", &AircraftFlight::flightSpeed)
        .Field("afterburnerPower", &AircraftFlight::afterburnerPower)
        .Field("afterburnerDuration", &AircraftFlight::afterburnerDuration)
        .Field("afterburnerCooldown", &AircraftFlight::afterburnerCooldown)
        .Field("angularVelocity", &AircraftFlight::angularVelocity)
        .Field("torquePenalty", &AircraftFlight::torquePenalty)
        .Field("torqueSensivityAngle", &AircraftFlight::torqueSensivityAngle)
        .Field("horizontalSensivityAngle", &AircraftFlight::horizontalSensivityAngle)
        .Field("movementSensivityTime", &AircraftFlight::movementSensivityTime)
        .Field("angularSensivityTime", &AircraftFlight::angularSensivityTime)
        .Field("onAfterburner", &AircraftFlight::onAfterburner)
        .Method("Afterburner", &AircraftFlight::Afterburner);
}

void AircraftFlight::OnEnabled() {
    m_actualThrottle = 0;
    m_actualTorque = {};
    // A cycle that was cut off would otherwise never end.
    if (afterburnerStatus == AfterburnerStatus::active) {
        EndBoost();
    }
    // Being enabled cuts a cooldown short; an aircraft that is ready already raises no event.
    if (afterburnerStatus != AfterburnerStatus::ready) {
        SetStatus(AfterburnerStatus::ready);
    }
}

void AircraftFlight::OnPhysicsStep() {
    // The penalty is read at the speed as a share of flightSpeed, which must not be 0: 150 of 300
    // reads it at 0.5, and a boost can go past 1.
    const Vec3 torque =
        VorunGames::Flight::SteeringTorque(node(), destination, torqueSensivityAngle, horizontalSensivityAngle) *
        torquePenalty.Evaluate(glm::length(Velocity()) / flightSpeed);
    // The division turns a time to arrive into a smoothing time: 0.95 becomes 0.5.
    m_actualTorque = engine::SmoothDamp(m_actualTorque, torque, actualDeltaTorque,
                                        angularSensivityTime / kSmoothingTimesToArrive, Clock::kStep);
    m_actualThrottle = engine::SmoothDamp(m_actualThrottle, throttle, actualDeltaThrottle,
                                          movementSensivityTime / kSmoothingTimesToArrive, Clock::kStep);
    VorunGames::Flight::ApplyFlightAccelerations(*m_rigidbody, node(), m_actualThrottle * flightSpeed,
                                                 angularVelocity * m_actualTorque);
}

void AircraftFlight::FlyStraightOn() {
    destination = node().position() + node().forward() * kFarAhead;
}

void AircraftFlight::Afterburner() {
    if (afterburnerStatus == AfterburnerStatus::ready) {
        StartRoutine(AfterburnerCycle());
    }
}

Routine AircraftFlight::AfterburnerCycle() {
    SetStatus(AfterburnerStatus::active);
    throttle = afterburnerPower;
    const float end = Clock::Now() + afterburnerDuration;
    // A throttle set from elsewhere ends the boost early. The exact comparison holds because the
    // same value was assigned above.
    while (Clock::Now() <= end && throttle == afterburnerPower) {
        co_yield engine::NextFrame();
    }
    EndBoost();
    SetStatus(AfterburnerStatus::cooldown);
    co_yield engine::Seconds(afterburnerCooldown);
    SetStatus(AfterburnerStatus::ready);
}

void AircraftFlight::EndBoost() {
    // Replaces only the boost's own value; a throttle of 0.4 chosen meanwhile stays.
    if (throttle == afterburnerPower) {
        throttle = 1;
    }
}

void AircraftFlight::SetStatus(AfterburnerStatus status) {
    afterburnerStatus = status;
    onAfterburner.Invoke(status);
}
