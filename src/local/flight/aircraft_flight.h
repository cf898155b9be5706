#pragma once

#include "aircraft/flight/flight_providers.h"
#include "aircraft/flight/steering.h"
#include "engine/prelude.h"

/// The flight model of the local aircraft and missiles: it turns the body toward `destination` and drives it on.
class AircraftFlight final : public engine::Component,
                             public VorunGames::Flight::IActualThrottleProvider,
                             public VorunGames::Flight::IActualTorqueProvider,
                             public VorunGames::Flight::IVelocityProvider {
public:
    enum class AfterburnerStatus { ready, active, cooldown };

    engine::Vec3 destination;
    float throttle = 0;  ///< 1 is `flightSpeed`.
    float flightSpeed = 300;
    float afterburnerPower = 1.3F;
    float afterburnerDuration = 3;
    float afterburnerCooldown = 5;
    engine::Vec3 angularVelocity{30, 10, 90};  ///< Degrees a second of pitch, yaw and roll at full torque.
    engine::Curve torquePenalty = VorunGames::Flight::DefaultTorquePenalty();
    float torqueSensivityAngle = 10;
    float horizontalSensivityAngle = 10;
    float movementSensivityTime = 3;
    float angularSensivityTime = 0.3F;
    AfterburnerStatus afterburnerStatus = AfterburnerStatus::ready;
    float actualDeltaThrottle = 0;
    engine::Vec3 actualDeltaTorque;
    engine::Signal<AfterburnerStatus> onAfterburner;

    static void Describe(engine::TypeBuilder<AircraftFlight>& type);

    /// Does nothing unless the afterburner is ready. Writing another throttle ends the boost.
    void Afterburner();

    /// Sets the destination far ahead of the nose.
    void FlyStraightOn();

    float AngleToDestination() const { return engine::Angle(node().forward(), destination - node().position()); }
    float DistanceToDestination() const { return glm::distance(destination, node().position()); }

    float ActualThrottle() const override { return m_actualThrottle; }
    engine::Vec3 ActualTorque() const override { return m_actualTorque; }
    engine::Vec3 Velocity() const override { return m_rigidbody->velocity; }
    engine::Vec3 LocalVelocity() const override { return node().DirectionToLocal(Velocity()); }

private:
    void OnCreated() override { m_rigidbody = FindInParents<engine::Rigidbody>(); }
    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }
    void OnPhysicsStep() override;

    engine::Routine AfterburnerCycle();
    void EndBoost();
    void SetStatus(AfterburnerStatus status);

    engine::Ref<engine::Rigidbody> m_rigidbody;
    float m_actualThrottle = 0;
    engine::Vec3 m_actualTorque;
};
