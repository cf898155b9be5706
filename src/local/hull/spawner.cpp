/*
 * Takes a copy from the pool and settles its parent and local pose before activating it.
 */
#include "local/hull/spawner.h"

using engine::Node;
using engine::Vec3;

Node& SpawnUnder(VorunGames::Pool::PoolsManager& pools, const Node& origin, Node& parent, const Vec3& localPosition) {
    Node& copy = pools.Take(origin);
    copy.SetParent(parent, engine::Keep::LocalPose);
    copy.SetLocalPosition(localPosition);
    // A reused copy may still be turned from its last use.
    copy.SetLocalRotation({});
    copy.SetActive(true);
    return copy;
}

void Spawner::Describe(engine::TypeBuilder<Spawner>& type) {
    type.Field("origin", &Spawner::origin)
        .Field("poolsManager", &Spawner::poolsManager)
        .Method("Spawn", &Spawner::Spawn);
}
