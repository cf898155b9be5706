#pragma once

#include "foundation/pool/pools_manager.h"

/// Activates a pooled copy of `origin` as a child of `parent`, unturned, at that place in its frame.
engine::Node& SpawnUnder(VorunGames::Pool::PoolsManager& pools, const engine::Node& origin, engine::Node& parent,
                         const engine::Vec3& localPosition = {});

/// Puts a pooled copy of a template under its node, each time it is enabled and when asked.
class Spawner final : public engine::Component {
public:
    engine::Ref<engine::Node> origin;
    engine::Ref<VorunGames::Pool::PoolsManager> poolsManager;

    static void Describe(engine::TypeBuilder<Spawner>& type);

    void Spawn() { SpawnUnder(*poolsManager, *origin, node()); }

private:
    void OnCreated() override { poolsManager->Prewarm(*origin, 1); }
    void OnEnabled() override { Spawn(); }
};
