#pragma once

#include "engine/prelude.h"
#include "foundation/pool/pools_manager.h"
#include "foundation/spawners/spawn_provider.h"

namespace VorunGames::Spawners {

/// Puts a copy of a template at its own place, each time it is enabled and on request.
class Spawner : public engine::Component, public SpawnProvider {
public:
    engine::Ref<engine::Node> original;
    bool asChild = false;

    static void Describe(engine::TypeBuilder<Spawner>& type);

    /// Without `autoActivation` the copy stays inactive until Activate.
    engine::Ref<engine::Node> Spawn(bool autoActivation);

protected:
    void OnEnabled() override { Spawn(true); }

    /// A new, inactive copy.
    virtual engine::Ref<engine::Node> InternalSpawn(const engine::Node& source) { return CloneInactive(source); }
};

/// A spawner that takes its copies from a pool.
class PoolSpawner final : public Spawner {
public:
    engine::Ref<Pool::PoolsManager> poolsManager;

    static void Describe(engine::TypeBuilder<PoolSpawner>& type);

private:
    engine::Ref<engine::Node> InternalSpawn(const engine::Node& source) override { return poolsManager->Take(source); }
};

}  // namespace VorunGames::Spawners
