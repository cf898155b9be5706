#pragma once

#include "foundation/sequences/execution_group.h"

/// A step that runs the group on the node tagged "Hangar".
class HangarExecutionManagerProxy final : public engine::Component, public engine::Step {
public:
    /// The step waits for the group.
    bool sync = true;

    static void Describe(engine::TypeBuilder<HangarExecutionManagerProxy>& type);

private:
    void OnStarted() override;
    engine::Routine Process() override;

    engine::Ref<VorunGames::ExecutionSequenceManagement::ExecutionGroup> m_manager;
};
