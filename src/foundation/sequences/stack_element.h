#pragma once

#include "foundation/sequences/stack_manager.h"

namespace VorunGames::ExecutionSequenceManagement {

/// A screen on a StackManager. As a step it pushes itself: over the top when it is the first or the only one of its
/// list, and else in the top's place. Run while it is loaded, it takes the top away.
class StackElement final : public engine::Component,
                           public engine::Step,
                           public ExecutionGroup::IExecutionStateHandler {
public:
    engine::Ref<StackManager> stackManager;
    Steps beforeAddToStack;
    Steps beforeShowElements;
    Steps beforeHideElements;
    Steps stackElements;  ///< In order when it is shown, and in reverse when it is hidden.
    Steps afterShowElements;
    Steps afterHideElements;
    Steps afterRemoveFromStack;

    /// On the stack from its creation, without running any list.
    bool preloaded = false;

    /// As a step it waits for Complete, and then leaves if it is the last or the only one of its list.
    bool completable = false;

    static void Describe(engine::TypeBuilder<StackElement>& type);

    bool isLoaded() const { return m_isLoaded; }

    void Play() { StartRoutine(Process()); }
    void Overlap() { StartRoutine(stackManager->Overlap(this)); }
    void Replace() { StartRoutine(stackManager->Replace(this)); }
    void Complete() { m_completed = true; }

    void OnExecutionState(ExecutionGroup::ExecutionState state) override { m_state = state; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    engine::Routine Process() override;

    ExecutionGroup::ExecutionState m_state = ExecutionGroup::ExecutionState::single;
    bool m_isLoaded = false;
    bool m_completed = false;
};

}  // namespace VorunGames::ExecutionSequenceManagement
