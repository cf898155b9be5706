#pragma once

#include "match/outfitting/items_collection.h"

namespace VorunGames::Outfitting {

/// A type of aircraft. Its name is the key of all that belongs to the type: its terms, its icon and its models.
class AircraftResearch final : public engine::Asset {
public:
    /// The template of the flying aircraft.
    engine::Ref<engine::Node> gameplay;

    static void Describe(engine::TypeBuilder<AircraftResearch>& type) {
        type.Field("gameplay", &AircraftResearch::gameplay);
    }
};

/// Every type of aircraft. Records can be read only while one is loaded.
class AircraftItemsCollection final : public AbstractItemsCollection<AircraftResearch> {};

}  // namespace VorunGames::Outfitting
