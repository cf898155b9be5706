#pragma once

#include "aircraft/damage/destruction_listener.h"
#include "engine/particles/particle_system.h"

namespace VorunGames::DamageModel {

/// Plays the particle system on its node when the aircraft is destroyed.
class ParticleSystemDetonator final : public DestructionListener {
    void OnDestruction(const Hit& /*hit*/) override { Find<engine::ParticleSystem>()->Play(); }
};

/// For a pooled effect that rides on an aircraft: when the aircraft is taken away, it stays behind, lets its
/// particles run out, and then goes back to its pool.
class ParticleSystemRecycler final : public engine::Component,
                                     public Pool::IPoolElement,
                                     public engine::ParticleStopListener {
public:
    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnDefaults() override { m_particleSystem->stopAction = m_initStopAction; }
    void OnLifecycleComplete() override;

    void OnParticlesStopped() override { m_poolAgent->GameObject().SetActive(false); }

private:
    void OnDestroy();

    engine::Ref<IDestroyProvider> m_destroyProvider;
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<Pool::IPoolAgent> m_poolAgent;
    engine::ParticleSystem::StopAction m_initStopAction{};
};

}  // namespace VorunGames::DamageModel
