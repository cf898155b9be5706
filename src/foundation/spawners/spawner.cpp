/*
 * Makes, places and announces a copy in a fixed order, and leaves its origin to InternalSpawn, the
 * one step that PoolSpawner replaces.
 */
#include "foundation/spawners/spawner.h"

#include "foundation/execution_order.h"

namespace VorunGames::Spawners {

void Spawner::Describe(engine::TypeBuilder<Spawner>& type) {
    type.ExecutionOrder(Order::kBeforeDefault)
        .Field("original", &Spawner::original)
        .Field("asChild", &Spawner::asChild);
}

engine::Ref<engine::Node> Spawner::Spawn(bool autoActivation) {
    const engine::Ref<engine::Node> spawned = InternalSpawn(*original);
    PlaceAt(*spawned, node(), asChild);
    if (asChild) {
        // PlaceAt leaves the scale alone, so a child is set to 1 here and takes its parent's size.
        spawned->SetLocalScale(engine::Vec3(1));
    }
    onSpawn().Invoke(spawned);
    if (autoActivation) {
        Activate(spawned);
    }
    return spawned;
}

void PoolSpawner::Describe(engine::TypeBuilder<PoolSpawner>& type) {
    type.Base<Spawner>().Field("poolsManager", &PoolSpawner::poolsManager);
}

}  // namespace VorunGames::Spawners
