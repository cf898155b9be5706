#pragma once

#include "foundation/sequences/execution_group.h"
#include "local/flight/navigation.h"

/// A step that sends an aircraft to the next of a ring of waypoints.
class PathTracker final : public engine::Component,
                          public engine::Step,
                          public VorunGames::ExecutionSequenceManagement::ExecutionGroup::IExecutionStateHandler {
public:
    engine::Ref<engine::Node> target;  ///< The aircraft.
    std::vector<engine::Ref<engine::Node>> pathPoints;
    float triggerDistance = 0;
    bool sync = true;  ///< The step lasts until the waypoint is reached.

    static void Describe(engine::TypeBuilder<PathTracker>& type);

    void OnExecutionState(VorunGames::ExecutionSequenceManagement::ExecutionGroup::ExecutionState state) override;

private:
    engine::Routine Process() override;

    std::size_t m_index = 0;
};
