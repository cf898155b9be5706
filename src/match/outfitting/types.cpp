/*
 * Enters the types of the outfitting screen in the engine's catalog, the collection asset before
 * the components that refer to it.
 */
#include "match/types.h"

#include "match/outfitting/outfitting.h"
#include "match/outfitting/outfitting_camera_controller.h"
#include "match/outfitting/outfitting_loaders.h"
#include "match/outfitting/outfitting_slot_buttons.h"
#include "match/outfitting/outfitting_views.h"

void match::RegisterOutfittingTypes(engine::Catalog& catalog) {
    using namespace VorunGames::Outfitting;
    catalog.Add<AircraftResearch, AircraftItemsCollection, Outfitting>();
    catalog.AddQualified<Aircraft>();
    // Lists concrete components only: the view handler interface that some of them share is not
    // entered, while the label controller is, being both a base class and a component of its own.
    catalog.Add<OutfittingInfoUpdater, OutfittingVehicleLoader, OutfittingPlayerSpawnConfigurator,
                OutfittingCameraController, OutfittingSlotButtonsSpawner, OutfittingSlotButtonController,
                OutfittingVehicleNameController, OutfittingSelectedVehicleLabelController,
                OutfittingSelectedVehicleButtonController, OutfittingSelectionButtonController>();
}
