#pragma once

#include "engine/core/clock.h"
#include "engine/physics/rigidbody.h"

namespace VorunGames::UI {

/// The direction in which a body moves, as smooth between physics steps as the body's own picture.
class FlightPath {
public:
    /// Once in each physics step.
    void Record(const engine::Rigidbody& body) {
        m_fixedVelocity = body.velocity;
        m_fixedUpdateTimeStamp = engine::Clock::Now();
    }

    /// Zero for a body at rest.
    engine::Vec3 Direction(const engine::Rigidbody& body) const {
        if (body.interpolation == engine::Interpolation::none) {
            return engine::Normalized(body.velocity);
        }
        const float steps = (engine::Clock::Now() - m_fixedUpdateTimeStamp) / engine::Clock::kStep;
        const engine::Vec3 from =
            body.interpolation == engine::Interpolation::interpolate ? m_fixedVelocity : body.velocity;
        return engine::Normalized(from + (body.velocity - m_fixedVelocity) * steps);
    }

private:
    engine::Vec3 m_fixedVelocity;
    float m_fixedUpdateTimeStamp = 0;
};

}  // namespace VorunGames::UI
