/*
 * Fills in what the cast knows about a damage, while dealer, weapon, value and velocity come from
 * the caller. Handlers are sought from the root down, so a hit on a wing reaches those of the
 * whole aircraft.
 */
#include "local/weapons/strike.h"

#include "local/hull/observable_collection.h"

using engine::Clock;
using engine::Node;
using engine::Ref;

void Strike(const engine::CastHit& hit, Hull::Damage damage) {
    Node& struck = hit.collider->node();
    const Ref<ObservableCollectionAgent> agent = struck.root().FindInChildren<ObservableCollectionAgent>();
    damage.timestamp = Clock::Now();
    // Scenery without an agent gets 0, and its handlers are still told.
    damage.target = agent ? agent->NumericId() : 0;
    damage.localHitPoint = struck.PointToLocal(hit.point);
    damage.normal = hit.normal;
    for (const Ref<Hull::IDamageHandler>& handler : struck.root().FindAllInChildren<Hull::IDamageHandler>()) {
        handler->OnDamage(damage);
    }
}

int DealerOf(Node& part) {
    return part.root().FindInChildren<ObservableCollectionAgent>()->NumericId();
}
