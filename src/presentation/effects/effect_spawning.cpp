/*
 * Holds the steps that spawners share: filling pools, drawing a template, placing a copy and
 * passing on velocity. TakeAny leaves activation to its caller, which can place the copy first.
 */
#include "presentation/effects/effect_spawning.h"

#include "engine/physics/rigidbody.h"

namespace VorunGames::Spawners {

using engine::Node;

void PrewarmEach(Pool::PoolsManager& pools, const AssetsManagement::Assets& templates, int count) {
    for (const auto& original : templates) {
        pools.Prewarm(*original.As<Node>(), count);
    }
}

engine::Ref<Node> TakeAny(Pool::PoolsManager& pools, const AssetsManagement::Assets& templates) {
    return templates.empty() ? nullptr : &pools.Take(*engine::Random::Pick(templates).As<Node>());
}

void PlaceAtHit(Node& effect, Node& spawner, const DamageModel::Hit& hit) {
    effect.SetParent(spawner, engine::Keep::LocalPose);
    effect.SetLocalPosition(hit.point);
    effect.SetRotation(engine::LookRotation(hit.normal));
}

void InheritVelocity(const Node& effect, const Node& spawner) {
    const auto body = effect.Find<engine::Rigidbody>();
    const auto carrier = spawner.FindInParents<engine::Rigidbody>();
    // The effect's body must be on its own node, while the carrier's is looked for up the
    // hierarchy. Without both, the velocity stays as it was.
    if (body && carrier) {
        body->velocity = carrier->velocity;
    }
}

}  // namespace VorunGames::Spawners
