#pragma once

#include "aircraft/damage/damage_providers.h"
#include "aircraft/flight/flight_providers.h"
#include "aircraft/flight/steering.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Flight {

/// The flight model: turns the body toward a destination and drives it at a throttle, smoothing both.
/// Disabled, as it is once the aircraft is destroyed, it lets the body fall.
class Flight final : public engine::Component,
                     public IActualThrottleProvider,
                     public IActualTorqueProvider,
                     public IVelocityProvider,
                     public Navigation::IDestinationProvider,
                     public IThrottleProvider,
                     public Pool::IPoolElement,
                     public Netplay::INetplayFakeMode {
public:
    /// 0.3 to 0.99. The higher, the faster the turn rate follows the torque.
    float controlHardness = 0.5F;
    float maxSpeed = 300;
    engine::Vec3 maxAngularVelocity{30, 10, 90};

    /// A factor on the torque, by speed as a share of maxSpeed.
    engine::Curve torquePenalty = DefaultTorquePenalty();
    float torqueSensivityAngle = 10;
    float horizontalSensivityAngle = 10;
    float movementSensivityTime = 3;
    float angularSensivityTime = 0.3F;

    /// The state of the two smoothings.
    float actualDeltaThrottle = 0;
    engine::Vec3 actualDeltaTorque;

    static void Describe(engine::TypeBuilder<Flight>& type);

    engine::Vec3 Destination() const override { return m_destination + m_destinationOffset; }
    void SetDestination(const engine::Vec3& destination) override { m_destination = destination; }
    engine::Vec3 DestinationOffset() const override { return m_destinationOffset; }
    void SetDestinationOffset(const engine::Vec3& offset) override { m_destinationOffset = offset; }
    float Throttle() const override { return m_throttle; }
    void SetThrottle(float throttle) override { m_throttle = throttle; }

    /// Skips the smoothing, for an aircraft that appears at speed.
    void ForceThrottle(float throttle) { m_throttle = m_actualThrottle = throttle; }

    float ActualThrottle() const override { return m_actualThrottle; }
    engine::Vec3 ActualTorque() const override { return m_actualTorque; }
    void SetActualThrottle(float throttle) { m_actualThrottle = throttle; }
    void SetActualTorque(const engine::Vec3& torque) { m_actualTorque = torque; }

    /// As of the last physics step.
    engine::Vec3 Velocity() const override { return m_velocity; }
    engine::Vec3 LocalVelocity() const override { return m_localVelocity; }

    bool FakeMode() const override { return m_fakeMode; }
    void SetFakeMode(bool fakeMode) override;

    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;
    void OnDestruction() { SetEnabled(false); }
    void UseDrag(bool used);

    engine::Vec3 m_destination;
    engine::Vec3 m_destinationOffset;
    float m_throttle = 0;
    float m_actualThrottle = 0;
    engine::Vec3 m_actualTorque;
    engine::Vec3 m_velocity;
    engine::Vec3 m_localVelocity;
    bool m_fakeMode = false;
    float m_initDrag = 0;
    float m_initAngularDrag = 0;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<Navigation::IDestinationProvider> m_desinationProvider;
    engine::Ref<IThrottleProvider> m_throttleProvider;
    engine::Ref<DamageModel::IDestructionProvider> m_destructionProvider;
};

}  // namespace VorunGames::Flight
