/*
 * Answers each damage record with a pooled copy of a randomly picked template, placed under this
 * node at the record's local hit point; the pool is stocked at the start.
 */
#include "local/hull/hull_damage_spawner.h"

#include "local/hull/spawner.h"

using engine::Node;
using engine::Ref;

void HullDamageSpawner::Describe(engine::TypeBuilder<HullDamageSpawner>& type) {
    type.Field("prefabs", &HullDamageSpawner::prefabs).Field("poolsManager", &HullDamageSpawner::poolsManager);
}

void HullDamageSpawner::OnStarted() {
    for (const Ref<Node>& prefab : prefabs) {
        poolsManager->Prewarm(*prefab, 3);
    }
}

void HullDamageSpawner::OnDamage(Hull::Damage& damage) {
    SpawnUnder(*poolsManager, *engine::Random::Pick(prefabs), node(), damage.localHitPoint);
}
