/*
 * Looks up the parts a reflex reads, holds each action back for a random time between reactionMin
 * and reactionMax, and tests whether the nose is on a live target.
 */
#include "local/reflexes/reflex.h"

#include "local/hull/hull.h"

using engine::Node;
using engine::Ref;
using engine::Routine;

void Reflex::Describe(engine::TypeBuilder<Reflex>& type) {
    type.Field("reactionMin", &Reflex::reactionMin).Field("reactionMax", &Reflex::reactionMax);
}

void Reflex::OnCreated() {
    m_flight = Find<AircraftFlight>();
    m_navigation = Find<Navigation>();
    m_radar = Find<Radar>();
    m_gSense = Find<PilotGSense>();
}

void Reflex::React(std::function<void()> action) {
    StopAllRoutines();
    StartRoutine(Reaction(std::move(action)));
}

// The routine owns the action, so stopping it during the wait discards the action unrun.
Routine Reflex::Reaction(std::function<void()> action) const {
    co_yield engine::Seconds(engine::Random::Range(reactionMin, reactionMax));
    action();
}

bool Reflex::PointsAtLiveTarget() const {
    const Ref<Node>& target = m_navigation->target;
    return target && !Hull::IsDestroyed(*target) && m_flight->AngleToDestination() < m_flight->torqueSensivityAngle;
}
