/*
 * Listens to the damage events of each aircraft in a registry and passes them on as one stream.
 * Hits are stored by receiver on the way, so that a destruction can be reported with the hits that
 * led to it. Enabling follows the registry, and disabling undoes this for the registry and for the
 * aircraft still in it.
 */
#include "match/results/damage_activity_aggregator.h"

#include "match/results/damage_watch.h"

namespace VorunGames::BattleAnalysis {

using engine::Bind;
using Self = DamageActivityAggregator;

void DamageActivityAggregator::Describe(engine::TypeBuilder<DamageActivityAggregator>& type) {
    type.Field("registry", &Self::registry);
}

void DamageActivityAggregator::OnEnabled() {
    registry->Follow(Bind(this, &Self::OnAddVehicle), Bind(this, &Self::OnRemoveVehicle));
}

void DamageActivityAggregator::OnDisabled() {
    // Removal binds anew instead of keeping the listener, so it relies on equal binds being taken
    // for the same listener; object and method must match those used when adding.
    registry->onAdd.RemoveListener(Bind(this, &Self::OnAddVehicle));
    registry->onRemove.RemoveListener(Bind(this, &Self::OnRemoveVehicle));
    // Aircraft still in the registry raise no remove event here, so each is released by hand.
    for (const auto& [key, vehicle] : registry->collection) {
        OnRemoveVehicle(vehicle);
    }
    // Hits from before a pause do not count towards destructions after it.
    m_hits.clear();
}

void DamageActivityAggregator::OnAddVehicle(const engine::Ref<engine::Node>& vehicle) {
    DamageModel::WatchDamage(*vehicle, Bind(this, &Self::OnVehicleHit), Bind(this, &Self::OnVehicleDestructed));
}

void DamageActivityAggregator::OnRemoveVehicle(const engine::Ref<engine::Node>& vehicle) {
    DamageModel::UnwatchDamage(*vehicle, Bind(this, &Self::OnVehicleHit), Bind(this, &Self::OnVehicleDestructed));
}

void DamageActivityAggregator::OnVehicleHit(const Hit& hit) {
    // Stored before it is passed on, so the list already holds this hit while the listeners run.
    m_hits[hit.receiver].push_back(hit);
    onHit.Invoke(hit);
}

void DamageActivityAggregator::OnVehicleDestructed(const Hit& hit) {
    // Uses find, since the index operator would create an empty entry for an aircraft without hits
    // and the event would go out with an empty list.
    if (const auto received = m_hits.find(hit.receiver); received != m_hits.end()) {
        onDestruction.Invoke(hit, received->second);
    }
}

}  // namespace VorunGames::BattleAnalysis
