/*
 * Gives a newly spawned aircraft the team that the derived mode works out from its slot: in a team
 * match slot 3 gives 3 % 2 + 1 = 2.
 */
#include "match/netplay/netplay_vehicle_team_controllers.h"

#include "aircraft/damage/netplay_player_team.h"
#include "foundation/spawners/spawn_provider.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Netplay {

void SlotTeamController::OnCreated() {
    Find<Spawners::ISpawnProvider>()->onSpawn().AddListener(engine::Bind(this, &SlotTeamController::OnSpawn));
}

void SlotTeamController::OnSpawn(const engine::Ref<engine::Node>& aircraft) {
    aircraft->Find<NetplayPlayerTeam>()->team = TeamOf(SlotId(node()));
}

}  // namespace VorunGames::Netplay
