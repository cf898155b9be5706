#pragma once

#include "aircraft/controls/activation_controller.h"
#include "foundation/spawners/spawner.h"

namespace VorunGames::Matchmaker {

/// A step that has every spawner below it spawn.
class MatchSpawnPointsActivator final : public engine::Component, public engine::Step {
private:
    void OnCreated() override;
    engine::Routine Process() override;

    std::vector<engine::Ref<Spawners::Spawner>> m_spawners;
};

/// Sets the aircraft that the spawner above it activated last flying, or holds it still.
class MatchVehicleActivationController final : public engine::Component, public Spawners::ISpawnHandler {
public:
    static void Describe(engine::TypeBuilder<MatchVehicleActivationController>& type);

    void HandleSpawn(const engine::Ref<engine::Node>& spawned) override;
    void Activate() { Switch(true); }
    void Deactivate() { Switch(false); }

private:
    void OnCreated() override;
    void Switch(bool active) const;

    engine::Ref<Controls::IActivationProvider> m_activationProvider;
};

/// A step that sets the aircraft of all activation controllers below it flying.
class MatchVehicleActivator final : public engine::Component, public engine::Step {
private:
    void OnCreated() override;
    engine::Routine Process() override;

    std::vector<engine::Ref<MatchVehicleActivationController>> m_activators;
};

}  // namespace VorunGames::Matchmaker
