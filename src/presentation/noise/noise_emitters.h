#pragma once

#include "aircraft/flight/flight_providers.h"
#include "engine/core/curve.h"
#include "presentation/noise/noise_aggregator.h"

namespace VorunGames::Noise {

/// Adds its level to the aggregator at or above it in every frame while it is enabled.
class AbstractNoiseEmitter : public engine::Component, public Pool::IPoolElement {
public:
    void OnDeploy() override { m_noiseProvider = FindInParents<INoiseProvider>(engine::Search::IncludeInactive); }

private:
    void OnFrame() override { m_noiseProvider->AddNoise(level()); }
    virtual float level() const = 0;

    engine::Ref<INoiseProvider> m_noiseProvider;
};

/// Its level follows one part of the aircraft's velocity.
class AbstractSpeedNoiseEmitter : public AbstractNoiseEmitter {
public:
    engine::Curve speedPower = engine::Curve::Constant(1);

    static void Describe(engine::TypeBuilder<AbstractSpeedNoiseEmitter>& type);

    void OnLifecycleBegin() override { m_velocityProvider = FindInParents<Flight::IVelocityProvider>(); }

private:
    float level() const override { return speedPower.Evaluate(Speed(m_velocityProvider->LocalVelocity())); }
    virtual float Speed(const engine::Vec3& localVelocity) const = 0;

    engine::Ref<Flight::IVelocityProvider> m_velocityProvider;
};

class FlyingNoiseEmitter final : public AbstractSpeedNoiseEmitter {
    float Speed(const engine::Vec3& localVelocity) const override { return localVelocity.z; }
};

/// The buffet of a hard turn, in which the air meets the wings from below or above.
class ShiftingNoiseEmitter final : public AbstractSpeedNoiseEmitter {
    float Speed(const engine::Vec3& localVelocity) const override { return std::abs(localVelocity.y); }
};

/// A fixed level, off at every activation until some event of the aircraft switches it on.
class AbstractSwitchedNoiseEmitter : public AbstractNoiseEmitter {
public:
    float power = 1;

    static void Describe(engine::TypeBuilder<AbstractSwitchedNoiseEmitter>& type);

    void OnDefaults() override { SetEnabled(false); }

private:
    float level() const override { return power; }
};

class AfterburnerNoiseEmitter final : public AbstractSwitchedNoiseEmitter {
    void OnLifecycleBegin() override;
    void OnActivate() { SetEnabled(true); }
    void OnComplete() { SetEnabled(false); }
};

class ShooterNoiseEmitter final : public AbstractSwitchedNoiseEmitter {
    void OnLifecycleBegin() override;
    void OnShooting(bool shooting) { SetEnabled(shooting); }
};

}  // namespace VorunGames::Noise
