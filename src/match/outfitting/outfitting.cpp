/*
 * Changes the list first and raises the event afterwards, so a listener that reads the collection
 * already sees the new state.
 */
#include "match/outfitting/outfitting.h"

namespace VorunGames::Outfitting {

void Outfitting::Add(const engine::Ref<Aircraft>& target) {
    collection.push_back(target);
    onAdd.Invoke(target);
}

void Outfitting::Remove(int key) {
    // Held here because the erase drops the list's own reference; a negative key becomes a huge
    // index and throws before anything changes.
    const engine::Ref<Aircraft> removed = collection.at(static_cast<std::size_t>(key));
    collection.erase(collection.begin() + key);
    onRemove.Invoke(removed);
}

}  // namespace VorunGames::Outfitting
