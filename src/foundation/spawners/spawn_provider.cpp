/*
 * Holds the steps that spawners share: placing a copy, announcing it, and activating it before
 * onActivate is raised.
 */
#include "foundation/spawners/spawn_provider.h"

namespace VorunGames::Spawners {

void SpawnProvider::Activate(const engine::Ref<engine::Node>& spawned) {
    spawned->SetActive(true);
    m_onActivate.Invoke(spawned);
}

void SpawnProvider::Announce(const engine::Ref<engine::Node>& spawned) {
    m_onSpawn.Invoke(spawned);
    Activate(spawned);
}

void PlaceAt(engine::Node& spawned, engine::Node& spawner, bool asChild) {
    if (asChild) {
        // A child goes on following the spawner; in the other case the pose is copied once.
        spawned.SetParent(spawner, engine::Keep::LocalPose);
        spawned.SetLocalPosition({});
        spawned.SetLocalRotation({});
    } else {
        spawned.SetPose(spawner.position(), spawner.rotation());
    }
}

}  // namespace VorunGames::Spawners
