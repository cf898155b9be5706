/*
 * Each change of the execution state hands the navigation the next waypoint, and the step then
 * waits for the aircraft to get there.
 */
#include "local/flight/path_tracker.h"

using engine::Ref;
using engine::Routine;

void PathTracker::Describe(engine::TypeBuilder<PathTracker>& type) {
    type.Field("target", &PathTracker::target)
        .Field("pathPoints", &PathTracker::pathPoints)
        .Field("triggerDistance", &PathTracker::triggerDistance)
        .Field("sync", &PathTracker::sync);
}

void PathTracker::OnExecutionState(VorunGames::ExecutionSequenceManagement::ExecutionGroup::ExecutionState /*state*/) {
    // An empty list throws here, before the modulo by zero below.
    target->Find<Navigation>()->target = pathPoints.at(m_index);
    m_index = (m_index + 1) % pathPoints.size();
}

Routine PathTracker::Process() {
    if (!sync) {
        co_return;
    }
    const Ref<Navigation> navigation = target->Find<Navigation>();
    // Also ends when the navigation drops the target by itself, as for an inactive node.
    while (navigation->target && glm::distance(target->position(), navigation->target->position()) > triggerDistance) {
        co_yield engine::NextFrame();
    }
    // Cleared first, or the next physics step would overwrite the straight course.
    navigation->target = {};
    target->Find<AircraftFlight>()->FlyStraightOn();
}
