#pragma once

#include "engine/core/curve.h"
#include "engine/physics/rigidbody.h"

// The rules that every flight model of the game flies by.
namespace VorunGames::Flight {

/// Makes a sensitivity time about the time that the eased torque or throttle takes to arrive.
inline constexpr float kSmoothingScale = 0.526F;

/// It is read at a ratio of speeds, so this one always gives 1; only an authored curve bites.
inline engine::Curve DefaultTorquePenalty() {
    return engine::Curve::EaseInOut(200, 1, 400, 0.5F);
}

/// The pitch, yaw and roll, each in -1..1, that turn `aircraft` toward `destination`. Within `torqueSensivityAngle`
/// of the nose the steering fades, and a roll that levels the wings takes its place; that roll is full from a bank of
/// `horizontalSensivityAngle` on.
engine::Vec3 SteeringTorque(const engine::Node& aircraft, const engine::Vec3& destination, float torqueSensivityAngle,
                            float horizontalSensivityAngle);

/// The acceleration that holds a rate of 1 against that drag.
float DragCompensation(float drag);

/// Pushes the body for one physics step so that, against its drags, it settles at that forward speed and at those
/// turn rates, in degrees a second about the aircraft's own axes.
void ApplyFlightAccelerations(engine::Rigidbody& body, const engine::Node& aircraft, float speed,
                              const engine::Vec3& turnRates);

}  // namespace VorunGames::Flight
