#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_event.h"
#include "foundation/registry/ordered_map.h"

namespace VorunGames::Registry {

/// The live objects of one kind, in the order in which they joined. It outlives scenes, and so do the entries of
/// permanent agents, which then read as empty. Keys are instance ids of nodes, never the ids that hits carry.
class Registry final : public engine::Asset {
public:
    Utils::OrderedMap<int, engine::Ref<engine::Node>> collection;

    /// Both are raised after the change.
    Utils::VorunEvent<engine::Ref<engine::Node>> onAdd;
    Utils::VorunEvent<engine::Ref<engine::Node>> onRemove;

    /// Throws when the key is present.
    void Add(const engine::Ref<engine::Node>& target, int key);

    /// Throws when the key is absent.
    void Remove(int key);

    /// Subscribes both, and calls `added` for every entry that is there already and still exists.
    void Follow(const engine::Listener<engine::Ref<engine::Node>>& added,
                const engine::Listener<engine::Ref<engine::Node>>& removed);
};

}  // namespace VorunGames::Registry
