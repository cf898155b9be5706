#pragma once

#include "aircraft/flight/steering.h"
#include "engine/prelude.h"

/// The steering and thrust of the simple flight model, which stands by itself beside AircraftFlight. Its parts take
/// their defaults when they are created, and again at each activation from a pool of the second family.
class Flight final : public engine::Component {
public:
    static constexpr float SENSIVITY_MOD = VorunGames::Flight::kSmoothingScale;

    engine::Vec3 destination;
    float throttle = 0;
    float controlHardness = 0.5F;  ///< 0.3 to 0.99: how fast the turn rate follows the torque.
    float maxSpeed = 300;
    engine::Vec3 maxAngularVelocity{30, 10, 90};
    engine::Curve torquePenalty = VorunGames::Flight::DefaultTorquePenalty();
    float torqueSensivityAngle = 10;
    float horizontalSensivityAngle = 10;
    float throttleSensivityTime = 3;
    float torqueSensivityTime = 0.3F;

    static void Describe(engine::TypeBuilder<Flight>& type);

    float ActualThrottle() const { return m_actualThrottle; }
    engine::Vec3 ActualTorque() const { return m_actualTorque; }

    void OnDefaults();

private:
    void OnCreated() override;
    void OnEnabled() override { SetFlying(true); }
    void OnDisabled() override { SetFlying(false); }
    void OnPhysicsStep() override;

    void SetFlying(bool flying);

    engine::Ref<engine::Rigidbody> m_rigidbody;
    float m_drag = 0;
    float m_angularDrag = 0;
    float m_actualThrottle = 0;
    float m_throttleRate = 0;
    engine::Vec3 m_actualTorque;
    engine::Vec3 m_torqueRate;
};
