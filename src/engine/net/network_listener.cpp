/*
 * Ties registration to enabling, so a subclass that overrides either hook must call this one too.
 */
#include "engine/net/network_listener.h"

#include "engine/net/network.h"

namespace engine {

void NetworkComponent::OnEnabled() {
    Service<Network>().AddListener(this);
}

void NetworkComponent::OnDisabled() {
    Service<Network>().RemoveListener(this);
}

}  // namespace engine
