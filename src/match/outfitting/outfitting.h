#pragma once

#include "match/outfitting/aircraft.h"
#include "match/outfitting/outfitting_collection.h"

namespace VorunGames::Outfitting {

/// The player's aircraft. The chosen one flies in the next battle; the one being looked at stands in the hangar.
class Outfitting final : public OutfittingCollection<Aircraft> {
public:
    Utils::VorunEvent<engine::Ref<Aircraft>> onAdd;
    Utils::VorunEvent<engine::Ref<Aircraft>> onRemove;

    void Add(const engine::Ref<Aircraft>& target);

    /// Leaves both indexes as they are. Throws for a key outside the list.
    void Remove(int key);
};

}  // namespace VorunGames::Outfitting
