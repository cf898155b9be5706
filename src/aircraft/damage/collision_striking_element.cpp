/*
 * Measures each collision by the length of its impulse and reports it to the hit handler found
 * among its parents.
 */
#include "aircraft/damage/collision_striking_element.h"

#include "engine/net/network_view.h"
#include "engine/physics/collider.h"

namespace VorunGames::DamageModel {

void CollisionStrikingElement::Describe(engine::TypeBuilder<CollisionStrikingElement>& type) {
    type.Field("damageImpulseThroshold", &CollisionStrikingElement::damageImpulseThroshold)
        .Field("damageImpulseMod", &CollisionStrikingElement::damageImpulseMod);
}

void CollisionStrikingElement::OnCollided(const engine::Collision& collision) {
    const float impulse = glm::length(collision.impulse);
    // An impulse equal to the threshold still counts.
    if (!enabled() || impulse < damageImpulseThroshold) {
        return;
    }
    // Never below 1: an impulse of 2 with a modifier of 0.1 gives 0.2, which is raised to 1.
    const float value = engine::Clamp(impulse * damageImpulseMod, 1, Hit::LETHAL);
    const int owner = FindInParents<engine::NetworkView>()->owner();
    // The value is not shared out, so three contacts deal it three times.
    for (const engine::ContactPoint& contact : collision.contacts) {
        m_hitHandler->Hit(
            {owner, owner, value, node().PointToLocal(contact.point), collision.impulse, contact.normal, true});
    }
}

}  // namespace VorunGames::DamageModel
