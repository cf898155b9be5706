#include "match/types.h"

#include "match/hangar/game_mode_views.h"
#include "match/hangar/hangar_helpers.h"
#include "match/hangar/outfitting_relay.h"
#include "match/hangar/vehicle_switchers.h"

void match::RegisterHangarTypes(engine::Catalog& catalog) {
    catalog.Add<GameMode, GameModeUIAgent, GameModeLabelSwitcher, GameModeSceneLoaderSwitcher>();
    catalog.Add<VehicleSlotsManager, VehicleIconSwitcher, VehicleNameSwitcher, VehicleSceneLoaderSwitcher>();
    catalog.Add<HangarExecutionManagerProxy, ScreenAudioPlayer, OutfittingSpotConfigurator, OutfittingRelay>();
}
