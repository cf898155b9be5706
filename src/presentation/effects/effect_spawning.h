#pragma once

#include "aircraft/damage/hit.h"
#include "foundation/assets/assets_provider.h"
#include "foundation/pool/pools_manager.h"

// What both families of effect spawners do.
namespace VorunGames::Spawners {

/// Adds `count` copies to the pool of each template.
void PrewarmEach(Pool::PoolsManager& pools, const AssetsManagement::Assets& templates, int count);

/// An inactive copy of one of the templates, each as likely as the others. Empty when there are none.
engine::Ref<engine::Node> TakeAny(Pool::PoolsManager& pools, const AssetsManagement::Assets& templates);

/// Under `spawner`, at the hit's point and facing along its normal.
void PlaceAtHit(engine::Node& effect, engine::Node& spawner, const DamageModel::Hit& hit);

/// Gives the effect the velocity of the body that the spawner rides on, if both are there.
void InheritVelocity(const engine::Node& effect, const engine::Node& spawner);

}  // namespace VorunGames::Spawners
