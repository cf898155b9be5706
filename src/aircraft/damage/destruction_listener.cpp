/*
 * Subscribes OnDestruction to the provider found above the part for one pooled life, and keeps
 * that provider so that the same one is unsubscribed.
 */
#include "aircraft/damage/destruction_listener.h"

namespace VorunGames::DamageModel {

void DestructionListener::OnLifecycleBegin() {
    m_destructionProvider = FindInParents<IDestructionProvider>();
    m_destructionProvider->onDestruction().AddListener(engine::Bind(this, &DestructionListener::OnDestruction));
}

void DestructionListener::OnLifecycleComplete() {
    m_destructionProvider->onDestruction().RemoveListener(engine::Bind(this, &DestructionListener::OnDestruction));
}

}  // namespace VorunGames::DamageModel
