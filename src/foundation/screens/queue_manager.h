#pragma once

#include "foundation/sequences/execution_group.h"

namespace VorunGames::UI::Screens {

/// Runs screens and other steps one after another: afresh whenever it is enabled or played, and as a step itself.
class QueueManager final : public engine::Component, public engine::Step {
public:
    /// An element's place in the queue, skipped elements counted.
    enum class QueueState { single, first, intermidiate, final };

    ExecutionSequenceManagement::Steps queue;

    static void Describe(engine::TypeBuilder<QueueManager>& type);

    void Play();

private:
    void OnEnabled() override { Play(); }
    void OnDisabled() override { StopAllRoutines(); }
    engine::Routine Process() override;
    QueueState StateOf(std::size_t index) const;
};

/// An element that wants to be told its place just before it runs.
class IQueueStateHandler {
public:
    virtual ~IQueueStateHandler() = default;
    virtual void OnQueueState(QueueManager::QueueState state) = 0;
};

}  // namespace VorunGames::UI::Screens
