/*
 * Lets a pooled effect outlive the aircraft it rides on. The aircraft's onDestroy detaches it and
 * stops its emission, and the particle system's stop callback then deactivates the pooled object.
 */
#include "aircraft/damage/particle_system_effects.h"

namespace VorunGames::DamageModel {

void ParticleSystemRecycler::OnDeploy() {
    m_particleSystem = Find<engine::ParticleSystem>();
    m_initStopAction = m_particleSystem->stopAction;
    m_poolAgent = FindInParents<Pool::IPoolAgent>(engine::Search::IncludeInactive);
}

void ParticleSystemRecycler::OnLifecycleBegin() {
    m_destroyProvider = FindInParents<IDestroyProvider>();
    m_destroyProvider->onDestroy().AddListener(engine::Bind(this, &ParticleSystemRecycler::OnDestroy));
}

void ParticleSystemRecycler::OnLifecycleComplete() {
    // The saved reference is needed here, since a detached effect no longer has the aircraft among
    // its parents.
    if (m_destroyProvider) {
        m_destroyProvider->onDestroy().RemoveListener(engine::Bind(this, &ParticleSystemRecycler::OnDestroy));
    }
}

void ParticleSystemRecycler::OnDestroy() {
    // Comes first, because Destroyable deactivates the aircraft's root shortly after onDestroy and
    // would take an attached effect with it.
    m_poolAgent->Transform().SetParent(nullptr);
    m_particleSystem->stopAction = engine::ParticleSystem::StopAction::Callback;
    if (m_particleSystem->isPlaying()) {
        m_particleSystem->Stop();
    } else {
        // A system that isn't playing has no stop to report, so the callback's work is done at
        // once.
        OnParticlesStopped();
    }
}

}  // namespace VorunGames::DamageModel
