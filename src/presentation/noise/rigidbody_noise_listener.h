#pragma once

#include "engine/physics/rigidbody.h"
#include "presentation/noise/noise_aggregator.h"

namespace VorunGames::Noise {

/// Buffets the aircraft's body by its noise level: harder and faster as that rises.
class RigidbodyNoiseListener final : public engine::Component, public Pool::IPoolElement {
public:
    float positionAmplitudeGain = 1;  ///< At level 1 it drifts by up to about half this, in metres a second,
    float rotationAmplitudeGain = 1;  ///< and turns by up to about half this, in radians a second.
    float noiseFrequency = 1;
    float decayTime = 0.2F;  ///< Of a falling level. A rise is taken at once.

    static void Describe(engine::TypeBuilder<RigidbodyNoiseListener>& type);

    void OnDeploy() override { m_rigidbody = FindInParents<engine::Rigidbody>(engine::Search::IncludeInactive); }
    void OnLifecycleBegin() override { m_noiseProvider = FindInParents<INoiseProvider>(); }
    void OnDefaults() override;

private:
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    engine::Ref<INoiseProvider> m_noiseProvider;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Vec3 m_positionSeed;
    engine::Vec3 m_rotationSeed;
    float m_currentDelta = 0;
    float m_current = 0;
    float m_target = 0;
};

}  // namespace VorunGames::Noise
