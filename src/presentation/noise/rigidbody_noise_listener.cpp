/*
 * Turns the noise level into accelerations of the aircraft's body. The late frame stores the level
 * as the target and lifts the current level to it at once, and the physics step pushes by the
 * current level and lets it sink back to the target.
 */
#include "presentation/noise/rigidbody_noise_listener.h"

#include "aircraft/flight/steering.h"
#include "engine/core/noise.h"

namespace VorunGames::Noise {
namespace {

using engine::Vec3;

// Each axis gets its own place in the noise, so the three do not move in unison.
Vec3 DrawSeed() {
    const auto draw = [] { return static_cast<float>(engine::Random::Integer(0, 1000)); };
    return {draw(), draw(), draw()};
}

Vec3 Wobble(const Vec3& at) {
    constexpr float kMean = 0.465F;
    // Taking off the mean lets the pushes go both ways and roughly cancel out over time.
    return Vec3(engine::PerlinNoise(at.x, 0), engine::PerlinNoise(at.y, 0), engine::PerlinNoise(at.z, 0)) - kMean;
}

}  // namespace

void RigidbodyNoiseListener::Describe(engine::TypeBuilder<RigidbodyNoiseListener>& type) {
    type.Field("positionAmplitudeGain", &RigidbodyNoiseListener::positionAmplitudeGain)
        .Field("rotationAmplitudeGain", &RigidbodyNoiseListener::rotationAmplitudeGain)
        .Field("noiseFrequency", &RigidbodyNoiseListener::noiseFrequency)
        .Field("decayTime", &RigidbodyNoiseListener::decayTime);
}

void RigidbodyNoiseListener::OnDefaults() {
    m_positionSeed = DrawSeed();
    m_rotationSeed = DrawSeed();
    m_currentDelta = m_current = m_target = 0;
}

void RigidbodyNoiseListener::OnLateFrame() {
    // Has to run before the aggregator's own late frame, which sets the sum back to 0.
    m_target = m_noiseProvider->Current();
    m_current = std::max(m_current, m_target);
}

void RigidbodyNoiseListener::OnPhysicsStep() {
    // The level counts squared: level 2 runs through the noise four times as fast as level 1, and
    // at level 0 the time stands still.
    const float time = engine::Clock::Now() * noiseFrequency * m_current * m_current;
    const Vec3 drift = Wobble(m_positionSeed + time) * (positionAmplitudeGain * m_current);
    const engine::Quat turn =
        engine::Slerp({}, engine::Euler(Wobble(m_rotationSeed + time)), m_current * rotationAmplitudeGain);
    m_rigidbody->AddAcceleration(drift * Flight::DragCompensation(m_rigidbody->drag));
    m_rigidbody->AddAngularAcceleration(engine::SignedEulerAngles(turn) *
                                        Flight::DragCompensation(m_rigidbody->angularDrag));
    // m_currentDelta carries the rate of change from one step to the next.
    m_current = engine::SmoothDamp(m_current, m_target, m_currentDelta, decayTime / 1.9F, engine::Clock::Delta());
}

}  // namespace VorunGames::Noise
