/*
 * Every physics step writes a new destination for the flight model: the tracker's intercept point
 * for the current target, or a point far ahead along the nose when there is none.
 */
#include "aircraft/navigation/aiming.h"

namespace VorunGames::Navigation {

void Aiming::Describe(engine::TypeBuilder<Aiming>& type) {
    type.Field("speed", &Aiming::speed).Field("maxDistance", &Aiming::maxDistance);
}

void Aiming::OnLifecycleBegin() {
    m_destinationProvider = FindInParents<IDestinationProvider>();
    m_targetProvider = FindInParents<ITargetProvider>();
}

void Aiming::OnDefaults() {
    SetEnabled(true);
    // Remembering no target keeps a reused aircraft from aiming by the target of its previous
    // life.
    m_tracker.Remember(node(), nullptr);
}

void Aiming::OnPhysicsStep() {
    constexpr float kStraightOn = 10'000;
    const engine::Ref<engine::Node> target = m_targetProvider->Current();
    const engine::Vec3 position = node().position();
    m_destinationProvider->SetDestination(target ? m_tracker.InterceptPoint(position, target->position(), speed)
                                                 : position + node().forward() * kStraightOn);
    // Comes after InterceptPoint, which therefore works from what the previous step remembered.
    m_tracker.Remember(node(), target);
}

}  // namespace VorunGames::Navigation
