/*
 * Changes the collection first and tells the listeners afterwards, so they see it as it now
 * stands.
 */
#include "foundation/registry/registry.h"

namespace VorunGames::Registry {

void Registry::Add(const engine::Ref<engine::Node>& target, int key) {
    collection.Add(key, target);
    onAdd.Invoke(target);
}

void Registry::Remove(int key) {
    // Fetched before the erase because the listeners still need it. An absent key throws here,
    // before anything has changed.
    const engine::Ref<engine::Node> target = collection.at(key);
    collection.erase(key);
    onRemove.Invoke(target);
}

void Registry::Follow(const engine::Listener<engine::Ref<engine::Node>>& added,
                      const engine::Listener<engine::Ref<engine::Node>>& removed) {
    // Subscribed before the walk over a copy, so an entry that `added` itself puts in is heard
    // once, through onAdd.
    onAdd.AddListener(added);
    onRemove.AddListener(removed);
    for (const engine::Ref<engine::Node>& entry : collection.Values()) {
        if (entry) {
            added(entry);
        }
    }
}

}  // namespace VorunGames::Registry
