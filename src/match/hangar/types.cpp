/*
 * Enters the hangar's types in the engine's catalog, in groups that follow their use: modes,
 * vehicles, helpers around the screens, and data sheets. GameMode comes in through the header of
 * its views. A new hangar type needs its header and its entry here.
 */
#include "match/types.h"

#include "match/hangar/game_mode_views.h"
#include "match/hangar/hangar_execution_manager_proxy.h"
#include "match/hangar/named_child_switcher.h"
#include "match/hangar/outfitting_relay.h"
#include "match/hangar/outfitting_spot_configurator.h"
#include "match/hangar/screen_audio_player.h"
#include "match/hangar/vehicle_switchers.h"

void match::RegisterHangarTypes(engine::Catalog& catalog) {
    catalog.Add<GameMode, GameModeUIAgent, GameModeLabelSwitcher, GameModeSceneLoaderSwitcher>();
    catalog.Add<VehicleSlotsManager, VehicleIconSwitcher, VehicleNameSwitcher, VehicleSceneLoaderSwitcher>();
    catalog.Add<HangarExecutionManagerProxy, ScreenAudioPlayer, OutfittingSpotConfigurator, OutfittingRelay>();
    catalog.Add<NamedChildSwitcher>();
}
