/*
 * Adds the aircraft's node to the registry, keyed by its instance id, when a pooled life begins,
 * and takes it out at destruction or at the end of that life, whichever comes first.
 */
#include "aircraft/damage/destructable_registry_agent.h"

namespace VorunGames::Registry {

void DestructableRegistryAgent::Describe(engine::TypeBuilder<DestructableRegistryAgent>& type) {
    type.Field("registry", &DestructableRegistryAgent::registry);
}

void DestructableRegistryAgent::OnLifecycleBegin() {
    m_destructionProvider = FindInChildren<DamageModel::IDestructionProvider>();
    m_destructionProvider->onDestruction().AddListener(engine::Bind(this, &DestructableRegistryAgent::Leave));
    registry->Add(node(), node().instanceId());
}

void DestructableRegistryAgent::OnLifecycleComplete() {
    m_destructionProvider->onDestruction().RemoveListener(engine::Bind(this, &DestructableRegistryAgent::Leave));
    Leave();
}

// Destruction, the end of the life and OnDestroyed can each lead here for the same aircraft, so an
// id that has already gone is passed over.
void DestructableRegistryAgent::Leave() {
    if (registry->collection.contains(node().instanceId())) {
        registry->Remove(node().instanceId());
    }
}

}  // namespace VorunGames::Registry
