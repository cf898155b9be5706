#pragma once

#include "engine/prelude.h"
#include "foundation/execution_order.h"
#include "foundation/registry/ordered_map.h"

class ObservableCollectionAgent;

/// Combatants by their ids, in the order in which they joined.
class ObservableCollection final : public engine::Asset {
public:
    VorunGames::Utils::OrderedMap<std::string, engine::Ref<ObservableCollectionAgent>> collection;

    /// Each follows its change.
    engine::Signal<engine::Ref<ObservableCollectionAgent>> onAdd;
    engine::Signal<engine::Ref<ObservableCollectionAgent>> onRemove;

    /// Refuses an id that is taken, with an error.
    void Add(const engine::Ref<ObservableCollectionAgent>& agent);

    /// By the key that it joined with, whatever its id is now. Nothing happens to one that is no member.
    void Remove(const engine::Ref<ObservableCollectionAgent>& agent);

    /// Subscribes both, and calls `added` for every member that is there already.
    void Follow(const engine::Listener<engine::Ref<ObservableCollectionAgent>>& added,
                const engine::Listener<engine::Ref<ObservableCollectionAgent>>& removed);

    /// The member that a damage record names, or none.
    engine::Ref<ObservableCollectionAgent> Find(int id) const;
};

/// The id and the team of a combatant. It is in `runtime` from its start, while it is enabled.
class ObservableCollectionAgent final : public engine::Component {
public:
    engine::Ref<ObservableCollection> permanent;  ///< If set, it joins this too, and never leaves.
    engine::Ref<ObservableCollection> runtime;
    int team = 0;

    static void Describe(engine::TypeBuilder<ObservableCollectionAgent>& type);

    /// The configured id or, while that is empty, the instance id of its node.
    std::string RuntimeId() const { return m_id.empty() ? std::to_string(node().instanceId()) : m_id; }
    void SetRuntimeId(std::string id) { m_id = std::move(id); }
    const std::string& configuredId() const { return m_id; }

    /// RuntimeId as damage records hold it. Throws when it is no whole number.
    int NumericId() const;

    void Remove();

private:
    void CheckContent() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override { Remove(); }

    std::string m_id;
    bool m_isInit = false;
};

/// Takes a destroyed combatant out of its collection at the end of that frame.
class CollectionElementRemover final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CollectionElementRemover>& type) {
        type.ExecutionOrder(VorunGames::Order::kAfterDefault);
    }

private:
    void OnStarted() override;
    void OnDisabled() override { Find<ObservableCollectionAgent>()->Remove(); }

    void OnDestruction() { StartRoutine(RemoveAtEndOfFrame()); }
    engine::Routine RemoveAtEndOfFrame();
};
