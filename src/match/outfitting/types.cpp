#include "match/types.h"

#include "match/outfitting/outfitting.h"

void match::RegisterOutfittingTypes(engine::Catalog& catalog) {
    using namespace VorunGames::Outfitting;
    catalog.Add<AircraftResearch, AircraftItemsCollection, Outfitting>();
    catalog.AddQualified<Aircraft>();
}
