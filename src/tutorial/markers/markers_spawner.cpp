/*
 * Keeps a marker for each combatant that the collection reports, except the player's own. The
 * agent's runtime id, used as the marker's name, is the only link between the two, so renaming a
 * marker elsewhere would keep OnRemove from finding it.
 */
#include "tutorial/markers/markers_spawner.h"

#include "foundation/execution_order.h"
#include "tutorial/hud/anchor_container.h"
#include "tutorial/hud/indicator.h"

using engine::Node;
using engine::Ref;

void MarkersSpawner::Describe(engine::TypeBuilder<MarkersSpawner>& type) {
    type.ExecutionOrder(VorunGames::Order::kBeforeDefault)
        .Field("controllable", &MarkersSpawner::controllable)
        .Field("collection", &MarkersSpawner::collection)
        .Field("marker", &MarkersSpawner::marker)
        .Field("ally", &MarkersSpawner::ally)
        .Field("enemy", &MarkersSpawner::enemy);
}

void MarkersSpawner::OnStarted() {
    collection->Follow(engine::Bind(this, &MarkersSpawner::OnAdd), engine::Bind(this, &MarkersSpawner::OnRemove));
}

void MarkersSpawner::OnAdd(const Ref<ObservableCollectionAgent>& agent) {
    if (agent == controllable) {
        return;
    }
    const Ref<Node> copy = engine::Clone(*marker, node());
    copy->SetName(agent->RuntimeId());
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    copy->Find<UIScreenSpaceTransformAnchorContainer>()->anchor = agent->node();
    // The colour is chosen once, on joining, and does not follow a later change of team.
    Tint(*copy, agent->team == controllable->team ? ally : enemy);
}

void MarkersSpawner::OnRemove(const Ref<ObservableCollectionAgent>& agent) {
    // The player's own agent has no marker, so nothing is found for it here.
    if (const Ref<Node> copy = node().FindChild(agent->RuntimeId())) {
        // It lasts to the end of the frame, by when its combatant may have joined and left again.
        copy->SetName("");
        engine::Destroy(copy);
    }
}
