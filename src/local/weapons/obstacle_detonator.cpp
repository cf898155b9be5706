#include "local/weapons/obstacle_detonator.h"

#include "engine/physics/physics.h"
#include "local/hull/hull.h"
#include "local/hull/observable_collection.h"

using engine::Clock;
using engine::Node;
using engine::Routine;
using engine::Vec3;

void ObstacleDetonator::Describe(engine::TypeBuilder<ObstacleDetonator>& type) {
    type.Field("layerMask", &ObstacleDetonator::layerMask)
        .Field("distance", &ObstacleDetonator::distance)
        .Field("radius", &ObstacleDetonator::radius)
        .Field("maxTime", &ObstacleDetonator::maxTime);
}

void ObstacleDetonator::OnPhysicsStep() {
    const float reach = std::max(distance, glm::length(m_rigidbody->velocity) * Clock::kStep);
    const engine::CastHit hit = engine::Service<engine::Physics>().CastSphere(m_rigidbody->position(), radius / 2,
                                                                              node().forward(), reach, layerMask);
    if (!hit) {
        return;
    }
    const Vec3 local = node().PointToLocal(hit.point);
    if (const float excess = std::hypot(local.x, local.z) - distance; excess > 0) {
        Node& root = node().root();
        root.SetPosition(root.position() + node().forward() * excess);
    }
    if (hit.collider->node().root().instanceId() != Find<ObservableCollectionAgent>()->NumericId()) {
        SelfDestruct();
    }
}

Routine ObstacleDetonator::CountDown() {
    co_yield engine::Seconds(maxTime);
    SelfDestruct();
}

void ObstacleDetonator::SelfDestruct() {
    Hull& hull = *Find<Hull>();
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
