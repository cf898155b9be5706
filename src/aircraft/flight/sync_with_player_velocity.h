#pragma once

#include "engine/prelude.h"

/// Sends each aircraft of the spawner above it off at the player's velocity, with its afterburner lit.
class SyncWithPlayerVelocity final : public engine::Component {
public:
    std::string playerTag = "Player";

    static void Describe(engine::TypeBuilder<SyncWithPlayerVelocity>& type);

private:
    void OnCreated() override;
    void OnSpawn(const engine::Ref<engine::Node>& spawned) { StartRoutine(Conf(spawned)); }
    engine::Routine Conf(engine::Ref<engine::Node> spawned);
};
