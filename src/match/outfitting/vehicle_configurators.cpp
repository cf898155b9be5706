/*
 * Adjusts aircraft at the moment they are spawned, through the spawn event of a provider. One
 * component sets up flights without a room by a fixed flag, covering tag, team and input. The
 * other asks the network whether the slot belongs to the local player and touches nothing but the
 * input.
 */
#include "match/outfitting/vehicle_configurators.h"

#include "aircraft/controls/aircraft_input_handler.h"
#include "aircraft/damage/netplay_player_team.h"
#include "engine/net/network.h"
#include "foundation/spawners/spawn_provider.h"
#include "match/netplay/netplay_fake_mode_controller.h"

using VorunGames::Spawners::ISpawnProvider;

namespace VorunGames::Outfitting {

void VehicleConfigurator::Describe(engine::TypeBuilder<VehicleConfigurator>& type) {
    type.Field("isPlayer", &VehicleConfigurator::isPlayer)
        .Field("otherTag", &VehicleConfigurator::otherTag)
        .Field("playerTag", &VehicleConfigurator::playerTag);
}

void VehicleConfigurator::OnCreated() {
    // Looks for the provider up the hierarchy, whereas VehicleConfigurator2 expects it on its own
    // node.
    FindInParents<ISpawnProvider>()->onSpawn().AddListener(engine::Bind(this, &VehicleConfigurator::OnConfigure));
}

void VehicleConfigurator::OnConfigure(const engine::Ref<engine::Node>& aircraft) {
    aircraft->SetTag(isPlayer ? playerTag : otherTag);
    // The player gets team 1 and an opponent team 2. The team component is required, unlike the
    // two looked up below.
    aircraft->Find<Netplay::NetplayPlayerTeam>()->team = isPlayer ? 1 : 2;
    // An aircraft made for computer pilots has no input handler, and one that never goes online no replica mode.
    if (const auto replicaMode = aircraft->Find<Netplay::NetplayFakeModeController>()) {
        replicaMode->SetEnabled(false);
    }
    if (const auto input = aircraft->Find<AircraftInputHandler>()) {
        // Set both ways, so an opponent's aircraft that comes with its input on does not obey the
        // player.
        input->SetEnabled(isPlayer);
    }
}

}  // namespace VorunGames::Outfitting

void VehicleConfigurator2::OnCreated() {
    Find<ISpawnProvider>()->onSpawn().AddListener(engine::Bind(this, &VehicleConfigurator2::OnConfigure));
}

void VehicleConfigurator2::OnConfigure(const engine::Ref<engine::Node>& aircraft) {
    const auto& network = engine::Service<engine::Network>();
    // The room is checked first, so the actor number counts only inside one. For a slot of another
    // player the input stays as it was spawned.
    if (network.inRoom() && network.localActor() == SlotId()) {
        // Needs an input handler on the aircraft, as the result is used without a check.
        aircraft->Find<AircraftInputHandler>()->SetEnabled(true);
    }
}
