#pragma once

#include <map>

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/damage/netplay_player_team.h"
#include "engine/core/color.h"
#include "foundation/registry/registry.h"

namespace VorunGames::UI {

/// Keeps one marker, from the PoolSpawner on its node, for each aircraft of the registry but its hub's own.
/// Each marker has a hub that holds the aircraft it marks.
class UIMarkersController final : public Controls::AbstractControlTargetHandler {
public:
    engine::Ref<Registry::Registry> registry;

    static void Describe(engine::TypeBuilder<UIMarkersController>& type);

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { Clear(); }
    void OnAdd(const engine::Ref<engine::Node>& aircraft);
    void OnRemove(const engine::Ref<engine::Node>& aircraft);
    void Clear();

    engine::Ref<engine::Node> m_controlTarget;
    std::map<engine::Ref<engine::Node>, engine::Ref<engine::Node>> m_markers;
};

/// Paints each marker that the spawner on its node activates, once, as friend or foe of its hub's aircraft.
class UIMarkersTeamColorController final : public Controls::AbstractControlTargetHandler {
public:
    engine::Color ally{0, 1, 0, 1};
    engine::Color enemy{1, 0, 0, 1};

    static void Describe(engine::TypeBuilder<UIMarkersTeamColorController>& type);

private:
    void OnCreated() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { m_team = nullptr; }
    void OnActivate(const engine::Ref<engine::Node>& marker);

    engine::Ref<Netplay::NetplayPlayerTeam> m_team;
};

}  // namespace VorunGames::UI
