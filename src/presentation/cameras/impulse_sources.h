#pragma once

#include "engine/camera/impulse.h"
#include "engine/prelude.h"
#include "presentation/noise/noise_aggregator.h"

namespace VorunGames::Camrig {

/// Global impulses are raised and listened for here, so that distance does not weaken them.
inline const engine::Vec3 kGlobalImpulsePoint{0, 0, 0};

/// A source whose impulses are global, or else come from its node.
class AbstractImpulseSource : public engine::ImpulseSource {
public:
    bool global = false;

    static void Describe(engine::TypeBuilder<AbstractImpulseSource>& type);

    /// One impulse with the default velocity.
    void Generate() { Emit(defaultVelocity); }
    void GenerateGlobalImpulse(const engine::Vec3& direction) const {
        GenerateImpulseAt(kGlobalImpulsePoint, direction);
    }

protected:
    void Emit(const engine::Vec3& velocity) const;
};

/// While enabled it raises an impulse whenever the last begins to decay, the first a full period after the enabling.
class CamrigContinuousImpulseSource : public AbstractImpulseSource {
protected:
    void OnEnabled() override { m_emmitionStartTime = engine::Clock::PreciseNow(); }
    void OnLateFrame() override;

private:
    /// What the periodic impulses are scaled by.
    virtual float power() const { return 1; }

    double m_emmitionStartTime = 0;
};

/// Shakes by the noise level of the aircraft on the hub above it.
class NoiseToCamrigImpulse final : public CamrigContinuousImpulseSource {
    void OnCreated() override;
    float power() const override { return m_noiseProvider->Current(); }
    void OnControlTargetSet(const engine::Ref<engine::Node>& target);
    void OnControlTargetBreak() { SetEnabled(false); }

    engine::Ref<Noise::INoiseProvider> m_noiseProvider;
};

/// One impulse whenever it is enabled.
class CamrigEnableImpulseSource : public AbstractImpulseSource {
    void OnEnabled() override { Generate(); }
};

/// One impulse for each trigger entry that the provider at or above it reports.
class CamrigFlybyImpulse final : public AbstractImpulseSource {
    void OnCreated() override;
};

/// One impulse for each hit that the provider at or above it reports.
class CamrigHitImpulse final : public AbstractImpulseSource {
    void OnCreated() override;
};

}  // namespace VorunGames::Camrig
