/*
 * Subscribes to the aircraft's hits for one pooled life and turns each into an acceleration of the
 * body above this node.
 */
#include "aircraft/damage/rigidbody_hit_force.h"

#include "engine/physics/rigidbody.h"

namespace VorunGames::DamageModel {

void RigidbodyHitForce::Describe(engine::TypeBuilder<RigidbodyHitForce>& type) {
    type.Field("hitForce", &RigidbodyHitForce::hitForce);
}

void RigidbodyHitForce::OnLifecycleBegin() {
    m_hitProvider = FindInParents<IHitProvider>();
    m_hitProvider->onHit().AddListener(engine::Bind(this, &RigidbodyHitForce::OnHit));
}

void RigidbodyHitForce::OnLifecycleComplete() {
    m_hitProvider->onHit().RemoveListener(engine::Bind(this, &RigidbodyHitForce::OnHit));
}

// The blow gives only the direction; its speed and the damage don't change the strength, which is
// hitForce. The point is read in this node's own frame.
void RigidbodyHitForce::OnHit(const Hit& hit) {
    FindInParents<engine::Rigidbody>()->AddAccelerationAt(engine::Normalized(hit.velocity) * hitForce,
                                                          node().PointToWorld(hit.point));
}

}  // namespace VorunGames::DamageModel
