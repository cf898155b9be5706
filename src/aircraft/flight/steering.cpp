/*
 * Holds the stateless maths of flying: SteeringTorque turns a destination into pitch, yaw and roll
 * demands, and ApplyFlightAccelerations turns a wanted speed and turn rates into pushes that
 * balance the body's drag.
 */
#include "aircraft/flight/steering.h"

#include "engine/core/clock.h"

namespace VorunGames::Flight {

using engine::Vec3;

Vec3 SteeringTorque(const engine::Node& aircraft, const Vec3& destination, float torqueSensivityAngle,
                    float horizontalSensivityAngle) {
    const Vec3 point = aircraft.PointToLocal(destination);
    const Vec3 turn{-point.y, point.x, -point.x};
    // Dividing by the larger offset makes the strongest demand 1: a point at x 50, y 100 gives
    // (-1, 0.5, -0.5). The threshold avoids a division by zero on the nose axis.
    const Vec3 steering =
        engine::SqrLength(turn) > 0.0001F ? turn / std::max(std::abs(point.y), std::abs(point.x)) : Vec3{};
    const float weight =
        torqueSensivityAngle > 0 ? engine::Clamp01(engine::Angle(point, engine::kForward) / torqueSensivityAngle) : 1;
    const float bank = engine::SignedDegrees(aircraft.eulerAngles().z);
    const float levelling = horizontalSensivityAngle > 0 ? engine::Clamp(bank / horizontalSensivityAngle, -1, 1) : 1;
    // With both angles at 10, a point 4 degrees off the nose and a bank of 5 give a weight of 0.4
    // and a levelling roll of -0.3.
    return steering * weight - engine::kForward * levelling * (1 - weight);
}

float DragCompensation(float drag) {
    // Assumes that drag scales velocity by 1 - step * drag after the push. For a step of 0.02 and
    // a drag of 25 this gives 50: (1 + 50 * 0.02) * 0.5 is 1 again. The product of step and drag
    // must stay below 1.
    return drag / (1 - engine::Clock::kStep * drag);
}

void ApplyFlightAccelerations(engine::Rigidbody& body, const engine::Node& aircraft, float speed,
                              const Vec3& turnRates) {
    body.AddAngularAcceleration(
        aircraft.DirectionToWorld(turnRates * engine::kDegToRad * DragCompensation(body.angularDrag)));
    body.AddAcceleration(aircraft.forward() * speed * DragCompensation(body.drag));
}

}  // namespace VorunGames::Flight
