/*
 * Keeps combatants by id and reports who joins and who leaves. An agent joins `runtime` at its
 * start and on each later enabling, and leaves when it is disabled or removed. The remover takes a
 * destroyed one out sooner, while its node may still be active for the rest of the destruction.
 * Removing twice does no harm, since one that is no member is ignored.
 */
#include "local/hull/observable_collection.h"

#include <optional>

#include "engine/core/format.h"
#include "local/hull/hull_destruction.h"

using engine::Ref;
using engine::Routine;

void ObservableCollection::Add(const Ref<ObservableCollectionAgent>& agent) {
    const std::string id = agent->RuntimeId();
    // An entry whose agent is gone does not hold its id: the newcomer replaces it.
    if (const auto* holder = collection.Find(id); holder != nullptr && *holder) {
        engine::Log::Error("\"{}\" cannot join \"{}\": the id {} is taken.", agent->name(), name(), id);
        return;
    }
    collection[id] = agent;
    onAdd.Invoke(agent);
}

void ObservableCollection::Remove(const Ref<ObservableCollectionAgent>& agent) {
    const auto entry = std::ranges::find_if(collection, [&](const auto& member) { return member.second == agent; });
    if (entry != collection.end()) {
        // Copied, because both may be the very entry that goes.
        const auto [id, member] = *entry;
        collection.erase(id);
        onRemove.Invoke(member);
    }
}

void ObservableCollection::Follow(const engine::Listener<Ref<ObservableCollectionAgent>>& added,
                                  const engine::Listener<Ref<ObservableCollectionAgent>>& removed) {
    onAdd.AddListener(added);
    onRemove.AddListener(removed);
    // Lets a late subscriber catch up through the same callback that serves later arrivals.
    for (const Ref<ObservableCollectionAgent>& member : collection.Values()) {
        if (member) {
            added(member);
        }
    }
}

Ref<ObservableCollectionAgent> ObservableCollection::Find(int id) const {
    // Damage records hold the id as a number and the keys are text, so 7 is looked up as "7".
    const auto* member = collection.Find(std::to_string(id));
    return member != nullptr ? *member : nullptr;
}

void ObservableCollectionAgent::Describe(engine::TypeBuilder<ObservableCollectionAgent>& type) {
    type.Field("permanent", &ObservableCollectionAgent::permanent)
        .Field("runtime", &ObservableCollectionAgent::runtime)
        .Field("team", &ObservableCollectionAgent::team)
        .Field("id", &ObservableCollectionAgent::m_id)
        .Method("Remove", &ObservableCollectionAgent::Remove);
}

int ObservableCollectionAgent::NumericId() const {
    if (m_id.empty()) {
        return node().instanceId();
    }
    const std::optional<int> id = engine::ParseWhole<int>(m_id);
    if (!id) {
        engine::Fail("The id \"{}\" of \"{}\" is not a whole number.", m_id, name());
    }
    return *id;
}

void ObservableCollectionAgent::Remove() {
    if (runtime) {
        runtime->Remove(this);
    }
}

void ObservableCollectionAgent::CheckContent() {
    // Called for its exception alone, which reports a malformed id when the content is checked.
    NumericId();
}

void ObservableCollectionAgent::OnCreated() {
    if (permanent) {
        permanent->Add(this);
    }
}

void ObservableCollectionAgent::OnEnabled() {
    // The first enabling comes before the start and is skipped; joining in both would be refused
    // as a taken id. This also leaves time to set the id before the agent joins.
    if (m_isInit) {
        runtime->Add(this);
    }
}

void ObservableCollectionAgent::OnStarted() {
    m_isInit = true;
    runtime->Add(this);
}

void CollectionElementRemover::OnStarted() {
    const auto listener = engine::Bind(this, &CollectionElementRemover::OnDestruction);
    // Either signal will do: the hull's comes at the fatal hit, the other with the explosion. The
    // later removal finds nothing to do.
    Find<Hull>()->onDestroy.AddListener(listener);
    Find<HullDestruction>()->onDestroy.AddListener(listener);
}

Routine CollectionElementRemover::RemoveAtEndOfFrame() {
    // Until then, other listeners to the destruction can still look the combatant up by its id.
    co_yield engine::EndOfFrame();
    Find<ObservableCollectionAgent>()->Remove();
}
