/*
 * Offers throttle, torque, velocity and damage events from a single component, so that effects
 * below find it by the same search through their parents that finds an aircraft's providers.
 * OnFrame rewrites the values that the getters return, while the two damage events are raised by
 * hand.
 */
#pragma once

#include "aircraft/damage/damage_providers.h"
#include "aircraft/flight/flight_providers.h"
#include "engine/prelude.h"

/// Stands in for a flying aircraft with wandering values, so that the effects and sounds below it can be watched.
class TestBench final : public engine::Component,
                        public VorunGames::Flight::IActualThrottleProvider,
                        public VorunGames::Flight::IActualTorqueProvider,
                        public VorunGames::DamageModel::IDestructionProvider,
                        public VorunGames::DamageModel::IDestroyProvider,
                        public VorunGames::Flight::IVelocityProvider {
public:
    // This and the four values after it are overwritten in each frame, so a value set by hand does
    // not last.
    engine::Vec3 velocity;
    float throttle = 0;
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    // At zero the noise stands still and the values hold.
    float noiseSpeed = 0;

    static void Describe(engine::TypeBuilder<TestBench>& type);

    float ActualThrottle() const override { return throttle; }
    // In the order that DeflectSurfaces reads: x for pitch, y for yaw, z for roll.
    engine::Vec3 ActualTorque() const override { return {pitch, yaw, roll}; }
    engine::Vec3 Velocity() const override { return velocity; }
    engine::Vec3 LocalVelocity() const override { return velocity; }
    VorunGames::Utils::VorunEvent<VorunGames::DamageModel::Hit>& onDestruction() override { return m_onDestruction; }
    VorunGames::Utils::VorunEvent<float>& onDestroy() override { return m_onDestroy; }
    // Stays false after Destruction() too, which changes no state.
    bool IsDestructed() const override { return false; }

    /// These only raise the events.
    void Destruction() { m_onDestruction.Invoke({}); }
    void Destroy() { m_onDestroy.Invoke(0); }

private:
    void OnStarted() override { m_seed = engine::Random::Range(0, 1000); }
    void OnFrame() override;

    VorunGames::Utils::VorunEvent<VorunGames::DamageModel::Hit> m_onDestruction;
    VorunGames::Utils::VorunEvent<float> m_onDestroy;
    float m_seed = 0;
};
