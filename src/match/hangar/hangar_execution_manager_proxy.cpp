/*
 * Looks the hangar's group up once on starting, so the tagged node must exist by then, and runs it
 * whenever the step is processed.
 */
#include "match/hangar/hangar_execution_manager_proxy.h"

void HangarExecutionManagerProxy::Describe(engine::TypeBuilder<HangarExecutionManagerProxy>& type) {
    type.Field("sync", &HangarExecutionManagerProxy::sync);
}

void HangarExecutionManagerProxy::OnStarted() {
    m_manager = engine::Node::FindByTag("Hangar")->Find<VorunGames::ExecutionSequenceManagement::ExecutionGroup>();
}

engine::Routine HangarExecutionManagerProxy::Process() {
    if (sync) {
        co_yield m_manager;
    } else {
        // The step ends at once while the group runs on.
        StartRoutine(m_manager);
    }
}
