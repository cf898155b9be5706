/*
 * Registers the network's settings and view types with the catalog, and installs the Network
 * system in the world.
 */
#include "engine/net/install.h"

#include "engine/content/catalog.h"
#include "engine/net/network.h"
#include "engine/net/network_settings.h"
#include "engine/net/network_view.h"
#include "engine/scene/world.h"

namespace engine {

void InstallNetwork(World& world, Catalog& catalog) {
    catalog.Add<NetworkSettings, NetworkView>();
    world.Install<Network>();
}

}  // namespace engine
