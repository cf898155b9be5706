/*
 * A cast ahead on each physics step, or a countdown begun on enabling, leads to the same end:
 * SelfDestruct deals the hull a damage as large as its whole integrity. What listens for the
 * hull's destruction therefore need not know which of the two set it off. Disabling stops the
 * countdown.
 */
#include "local/weapons/obstacle_detonator.h"

#include "aircraft/damage/obstacle_sensor.h"
#include "local/hull/hull.h"
#include "local/hull/observable_collection.h"

using engine::Clock;
using engine::Routine;

void ObstacleDetonator::Describe(engine::TypeBuilder<ObstacleDetonator>& type) {
    type.Field("layerMask", &ObstacleDetonator::layerMask)
        .Field("distance", &ObstacleDetonator::distance)
        .Field("radius", &ObstacleDetonator::radius)
        .Field("maxTime", &ObstacleDetonator::maxTime);
}

void ObstacleDetonator::OnPhysicsStep() {
    const engine::CastHit hit =
        VorunGames::DamageModel::CloseOnObstacle(node(), *m_rigidbody, radius, distance, layerMask);
    if (!hit) {
        return;
    }
    // A missile has the id of its carrier, which does not set it off.
    const auto struck = hit.collider->node().root().Find<ObservableCollectionAgent>();
    // Whatever has no agent on its root, bare ground for instance, counts as an obstacle. That has
    // to be tested first, since there is then no id to compare.
    if (!struck || struck->NumericId() != Find<ObservableCollectionAgent>()->NumericId()) {
        SelfDestruct();
    }
}

Routine ObstacleDetonator::CountDown() {
    co_yield engine::Seconds(maxTime);
    SelfDestruct();
}

void ObstacleDetonator::SelfDestruct() {
    Hull& hull = *Find<Hull>();
    // The missile is both dealer and target, so no other aircraft is named for its end.
    const int id = Find<ObservableCollectionAgent>()->NumericId();
    Hull::Damage damage{.timestamp = Clock::Now(),
                        .dealer = id,
                        .target = id,
                        .weapon = name(),
                        .value = hull.integrity,
                        .worldVelocity = engine::kForward,
                        .normal = engine::kUp};
    hull.OnDamage(damage);
}
