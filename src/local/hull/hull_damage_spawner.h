#pragma once

#include "foundation/pool/pools_manager.h"
#include "local/hull/hull.h"

/// Marks each hit with one of its templates, also after the hull is destroyed.
class HullDamageSpawner final : public engine::Component, public Hull::IDamageHandler {
public:
    std::vector<engine::Ref<engine::Node>> prefabs;
    engine::Ref<VorunGames::Pool::PoolsManager> poolsManager;

    static void Describe(engine::TypeBuilder<HullDamageSpawner>& type);

    void OnDamage(Hull::Damage& damage) override;

private:
    void OnStarted() override;
};
