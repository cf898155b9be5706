/*
 * Keeps the shakes that have been raised and sums those that reach a listener into one shift and
 * one rotation. A source hands its definition to the manager, which stores a copy of it with a
 * start time and a noise phase. Sampling works everything out from the age of each event and
 * changes nothing, so several listeners can sample in the same frame.
 */
#include "engine/camera/impulse.h"

#include "engine/content/type_builder.h"
#include "engine/core/clock.h"
#include "engine/core/noise.h"

namespace engine {
namespace {

/// Three unrelated wobbles in about -1..1.
Vec3 Wobble(float time, float row) {
    return Vec3(PerlinNoise(time, row), PerlinNoise(time + 0.31F, row + 7), PerlinNoise(time + 0.67F, row + 13)) *
               2.0F -
           1.0F;
}

}  // namespace

void ImpulseDefinition::Describe(TypeBuilder<ImpulseDefinition>& type) {
    type.Field("channel", &ImpulseDefinition::channel)
        .Field("amplitudeGain", &ImpulseDefinition::amplitudeGain)
        .Field("frequency", &ImpulseDefinition::frequency)
        .Field("positionNoise", &ImpulseDefinition::positionNoise)
        .Field("rotationNoise", &ImpulseDefinition::rotationNoise)
        .Field("push", &ImpulseDefinition::push)
        .Field("attackTime", &ImpulseDefinition::attackTime)
        .Field("sustainTime", &ImpulseDefinition::sustainTime)
        .Field("decayTime", &ImpulseDefinition::decayTime)
        .Field("radius", &ImpulseDefinition::radius)
        .Field("dissipationDistance", &ImpulseDefinition::dissipationDistance);
}

float ImpulseDefinition::Envelope(float age) const {
    if (age < 0 || age >= duration()) {
        return 0;
    }
    // With `attackTime` 0 this branch is not reached, so smoothstep never gets an empty range.
    // With the default times the envelope is 1 up to 0.1 s, 0.5 at 0.3 s and 0 from 0.5 s on.
    if (age < attackTime) {
        return glm::smoothstep(0.0F, attackTime, age);
    }
    const float decayed = age - attackTime - sustainTime;
    return decayed > 0 ? 1 - glm::smoothstep(0.0F, decayTime, decayed) : 1;
}

float ImpulseManager::Event::age() const {
    // The difference is taken in double and only then narrowed, so that ages stay precise when the
    // clock reads high.
    return static_cast<float>(Clock::PreciseNow() - startTime);
}

void ImpulseManager::Raise(const ImpulseDefinition& definition, const Vec3& position, const Vec3& velocity) {
    // Each event reads the noise at a place of its own, so that overlapping ones do not swing in step.
    m_phase = Repeat(m_phase + 17.37F, 200);
    m_events.push_back({definition, position, velocity, Clock::PreciseNow(), m_phase});
}

std::optional<Impulse> ImpulseManager::Sample(const Vec3& listener, int channelMask) const {
    bool felt = false;
    Vec3 shift;
    Vec3 angles;
    for (const Event& event : m_events) {
        const ImpulseDefinition& definition = event.definition;
        // Negative inside the radius.
        const float beyond = glm::distance(listener, event.position) - definition.radius;
        if ((definition.channel & channelMask) == 0 || beyond > definition.dissipationDistance) {
            continue;
        }
        // With the default distances, a listener 600 metres away is 500 beyond the radius, so
        // nearness is 0.5 and, squared, leaves a quarter of the gain.
        const float nearness = 1 - InverseLerp(0, definition.dissipationDistance, beyond);
        const float gain = definition.amplitudeGain * definition.Envelope(event.age()) * nearness * nearness;
        const float strength = gain * glm::length(event.velocity);
        const float time = event.phase + event.age() * definition.frequency;
        // The push scales the velocity itself, which already carries its length, so it takes
        // `gain`; the noise has no such length and takes `strength`.
        shift += event.velocity * (definition.push * gain) + Wobble(time, 0.4F) * definition.positionNoise * strength;
        angles += Wobble(time, 31.6F) * definition.rotationNoise * strength;
        felt = true;
    }
    return felt ? std::optional<Impulse>({shift, Euler(angles)}) : std::nullopt;
}

void ImpulseManager::Run(Stage stage) {
    if (stage == Stage::EndOfFrame) {
        // Events that run out earlier in the frame may stay until now, since their envelope is
        // already 0.
        std::erase_if(m_events, [](const Event& event) { return event.age() >= event.definition.duration(); });
    }
}

void ImpulseSource::Describe(TypeBuilder<ImpulseSource>& type) {
    type.Field("definition", &ImpulseSource::definition).Field("defaultVelocity", &ImpulseSource::defaultVelocity);
}

void ImpulseSource::GenerateImpulseAt(const Vec3& position, const Vec3& velocity) const {
    Service<ImpulseManager>().Raise(definition, position, velocity);
}

}  // namespace engine
