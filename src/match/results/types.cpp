#include "match/types.h"

#include "match/outfitting/vehicle_configurators.h"

void match::RegisterResultsTypes(engine::Catalog& catalog) {
    catalog.Add<VorunGames::Outfitting::VehicleConfigurator>();
}
