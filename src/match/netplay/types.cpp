/*
 * Registers the netplay components with the engine's catalog, along with two startup hooks. Types
 * are passed as template arguments, so each class needs its header included above. NetplayMatch
 * comes in through headers such as that of the room patience.
 */
#include "match/types.h"

#include "match/netplay/netplay_call_syncs.h"
#include "match/netplay/netplay_clocks.h"
#include "match/netplay/netplay_custom_events_cache.h"
#include "match/netplay/netplay_disconnection_handler.h"
#include "match/netplay/netplay_fake_mode_controller.h"
#include "match/netplay/netplay_hit_referee.h"
#include "match/netplay/netplay_match_event_handler.h"
#include "match/netplay/netplay_phase_steps.h"
#include "match/netplay/netplay_region_selector.h"
#include "match/netplay/netplay_room_patience.h"
#include "match/netplay/netplay_search_labels.h"
#include "match/netplay/netplay_search_screen.h"
#include "match/netplay/netplay_spawn_events.h"
#include "match/netplay/netplay_stream_syncs.h"
#include "match/netplay/netplay_team.h"
#include "match/netplay/netplay_vehicle_spawn_controller.h"
#include "match/netplay/netplay_vehicle_team_controllers.h"

// The using directives stand inside the function, so the short names do not spread to the rest of
// the translation unit.
void match::RegisterNetplayTypes(engine::Catalog& catalog) {
    using namespace VorunGames;
    using namespace VorunGames::Netplay;
    // Init is handed over as a function and not called here.
    catalog.AddStartupHook(NetplayCustomEventsCache::Init);
    catalog.AddStartupHook(NetplayHitReferee::Init);
    catalog
        .Add<NetplayMatch, NetplayTeam, NetplayRegionSelector, NetplayDisconnectionHandler, NetplayMatchEventHandler>();
    catalog.Add<NetplayRoomPatience>();
    // SlotTeamController is left out because it is abstract: TeamOf is pure, and only its two
    // final modes can be created.
    catalog.Add<NetplayPlayerVehicleSpawnEvent, NetplayAIVehicleSpawnEvent, NetplayVehicleSpawnController,
                NetplayVehicleDeathmatchController, NetplayVehicleTeamMatchController>();
    catalog.Add<NetplayWaitingChecker, NetplayStartMatch, NetplayDisconnect,
                NetplayWaitingForPlayersTimerLabelController, NetplayMatchTimerLabelController>();
    catalog.Add<NetplayFakeModeController, NetplayGunSync, NetplayHitSync, NetplayDestructionSync, NetplayDestroySync,
                NetplayTargetSync, NetplayFlightSync, NetplayRigidbodySync>();
    // The same holds for PeriodicLabel, whose CurrentText is pure. Its three final labels are
    // listed instead.
    catalog.Add<NetplaySearchingMatchLabelController, NetplaySearchingPlayersLabelController,
                NetplaySearchingTimerLabelController, NetplayBattlesCountLabelController,
                NetplayPlayersInBattlesLabelController, NetplayCurrentRegionLabelController,
                NetplaySkillLabelController, NetplayCancelButtonController, NetplaySearchingScreenController>();
}
