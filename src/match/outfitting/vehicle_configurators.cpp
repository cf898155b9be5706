#include "match/outfitting/vehicle_configurators.h"

#include "aircraft/controls/aircraft_input_handler.h"
#include "aircraft/damage/netplay_player_team.h"
#include "foundation/spawners/spawn_provider.h"

using VorunGames::Spawners::ISpawnProvider;

namespace VorunGames::Outfitting {

void VehicleConfigurator::Describe(engine::TypeBuilder<VehicleConfigurator>& type) {
    type.Field("isPlayer", &VehicleConfigurator::isPlayer)
        .Field("otherTag", &VehicleConfigurator::otherTag)
        .Field("playerTag", &VehicleConfigurator::playerTag);
}

void VehicleConfigurator::OnCreated() {
    FindInParents<ISpawnProvider>()->onSpawn().AddListener(engine::Bind(this, &VehicleConfigurator::OnConfigure));
}

void VehicleConfigurator::OnConfigure(const engine::Ref<engine::Node>& aircraft) {
    aircraft->SetTag(isPlayer ? playerTag : otherTag);
    aircraft->Find<Netplay::NetplayPlayerTeam>()->team = isPlayer ? 1 : 2;
    if (const auto input = aircraft->Find<AircraftInputHandler>()) {
        input->SetEnabled(isPlayer);
    }
}

}  // namespace VorunGames::Outfitting
