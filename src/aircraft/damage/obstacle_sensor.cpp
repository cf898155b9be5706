/*
 * Sweeps a sphere from the body along the nose in each physics step, pulls the aircraft up to the
 * obstacle if it is still too far off, and then reports the obstacle's node to the listeners of
 * onDetect.
 */
#include "aircraft/damage/obstacle_sensor.h"

namespace VorunGames::DamageModel {

engine::CastHit CloseOnObstacle(engine::Node& nose, const engine::Rigidbody& body, float diameter, float standOff,
                                engine::LayerMask layers) {
    // A fast body looks a whole step ahead, so it can't jump past a thin obstacle. With a step of
    // 0.02 s and a stand-off of 1, a speed of 100 gives a reach of 2, and a speed of 30 leaves it
    // at 1.
    const float reach = std::max(standOff, glm::length(body.velocity) * engine::Clock::kStep);
    engine::CastHit hit =
        engine::Service<engine::Physics>().CastSphere(body.position(), diameter * 0.5F, nose.forward(), reach, layers);
    if (hit) {
        const engine::Vec3 point = nose.PointToLocal(hit.point);
        // Height in the nose's frame is left out. A point at (0, 0.3, 1.8) with a stand-off of 1
        // moves the root 0.8 forward; a nearer one doesn't push it back.
        if (const float excess = std::hypot(point.x, point.z) - standOff; excess > 0) {
            nose.root().SetPosition(nose.root().position() + nose.forward() * excess);
        }
    }
    return hit;
}

void ObstacleSensor::Describe(engine::TypeBuilder<ObstacleSensor>& type) {
    type.Field("layerMask", &ObstacleSensor::layerMask)
        .Field("detectionDistance", &ObstacleSensor::detectionDistance)
        .Field("detectionRayRadius", &ObstacleSensor::detectionRayRadius);
}

void ObstacleSensor::OnPhysicsStep() {
    if (const engine::CastHit hit =
            CloseOnObstacle(node(), *m_rigidbody, detectionRayRadius, detectionDistance, layerMask)) {
        m_onDetect.Invoke(hit.collider->node());
    }
}

}  // namespace VorunGames::DamageModel
