#include "foundation/registry/registry.h"

namespace VorunGames::Registry {

void Registry::Add(const engine::Ref<engine::Node>& target, int key) {
    collection.Add(key, target);
    onAdd.Invoke(target);
}

void Registry::Remove(int key) {
    const engine::Ref<engine::Node> target = collection.at(key);
    collection.erase(key);
    onRemove.Invoke(target);
}

}  // namespace VorunGames::Registry
