/*
 * Spawns from loaded assets, either by cloning the first of a batch or by taking a pooled copy of
 * a random one. Both ways end in Announce, so listeners can set the copy up before it is
 * activated.
 */
#include "foundation/spawners/addressable_spawners.h"

namespace VorunGames::Spawners {

void AddressableSpawner::HandleAssets(const AssetsManagement::Assets& assets) {
    if (!assets.empty()) {
        Announce(CloneInactive(*assets.front().As<engine::Node>(), node()));
    }
}

void AddressableSpawner::OnCreated() {
    FindInParents<AssetsManagement::IAssetsProvider>()->onAssets().AddListener(
        engine::Bind(this, &AddressableSpawner::HandleAssets));
}

void AddressablePoolSpawner::Describe(engine::TypeBuilder<AddressablePoolSpawner>& type) {
    type.Field("poolsManager", &AddressablePoolSpawner::poolsManager)
        .Field("asChild", &AddressablePoolSpawner::asChild)
        .Method("Spawn", &AddressablePoolSpawner::Spawn);
}

void AddressablePoolSpawner::Spawn() {
    // Content can call Spawn by name before any assets have arrived.
    if (m_assets.empty()) {
        return;
    }
    engine::Node& copy = poolsManager->Take(*engine::Random::Pick(m_assets).As<engine::Node>());
    PlaceAt(copy, node(), asChild);
    Announce(copy);
}

}  // namespace VorunGames::Spawners
