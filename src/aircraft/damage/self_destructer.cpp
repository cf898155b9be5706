/*
 * Sends a lethal hit through the aircraft's own hit handler, so that self-destruction takes the
 * same path as any other hit. It is set off by the lifetime timer or by an obstacle report.
 */
#include "aircraft/damage/self_destructer.h"

#include "engine/net/network_view.h"

namespace VorunGames::DamageModel {

void SelfDestructer::OnDeploy() {
    // The timer belongs to this component, so it is bound once at deployment, while the obstacle
    // provider is found and bound anew in each life.
    selfDestructionTimer.onComplete.AddListener(engine::Bind(this, &SelfDestructer::SelfDestruct));
}

void SelfDestructer::OnLifecycleBegin() {
    m_hitHandler = FindInParents<IHitHandler>();
    m_obstacleDetectionProvider = FindInParents<IObstacleDetectionProvider>();
    m_obstacleDetectionProvider->onDetect().AddListener(engine::Bind(this, &SelfDestructer::SelfDestruct));
}

void SelfDestructer::OnLifecycleComplete() {
    m_obstacleDetectionProvider->onDetect().RemoveListener(engine::Bind(this, &SelfDestructer::SelfDestruct));
}

void SelfDestructer::SelfDestruct() {
    m_hitHandler->Hit(Hit::SelfInflicted(node(), FindInParents<engine::NetworkView>()->owner(), Hit::LETHAL));
}

}  // namespace VorunGames::DamageModel
