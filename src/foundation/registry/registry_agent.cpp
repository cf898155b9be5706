/*
 * Joins and leaves the registry at the callbacks its lifecycle selects, under the node's instance
 * id.
 */
#include "foundation/registry/registry_agent.h"

namespace VorunGames::Registry {

void RegistryAgent::Describe(engine::TypeBuilder<RegistryAgent>& type) {
    type.Field("lifecycle", &RegistryAgent::lifecycle).Field("registry", &RegistryAgent::registry);
}

void RegistryAgent::OnCreated() {
    // The switching kind waits for OnEnabled. Joining here as well would add the same key twice,
    // which throws.
    if (lifecycle != Lifecycle::switching) {
        registry->Add(node(), node().instanceId());
    }
}

void RegistryAgent::OnEnabled() {
    if (lifecycle == Lifecycle::switching) {
        registry->Add(node(), node().instanceId());
    }
}

void RegistryAgent::OnDisabled() {
    if (lifecycle == Lifecycle::switching) {
        registry->Remove(node().instanceId());
    }
}

void RegistryAgent::OnDestroyed() {
    // The switching kind leaves in OnDisabled, and a second removal would throw; the permanent
    // kind keeps its entry.
    if (lifecycle == Lifecycle::destroying) {
        registry->Remove(node().instanceId());
    }
}

}  // namespace VorunGames::Registry
