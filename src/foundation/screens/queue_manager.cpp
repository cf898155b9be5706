/*
 * Runs the queue's steps in order as one routine, yielding each in turn. Steps marked as skipped
 * are passed over, and those that handle a queue state learn their place before they are yielded.
 */
#include "foundation/screens/queue_manager.h"

#include "foundation/execution_order.h"

namespace VorunGames::UI::Screens {

void QueueManager::Describe(engine::TypeBuilder<QueueManager>& type) {
    type.ExecutionOrder(Order::kAfterDefault).Field("queue", &QueueManager::queue).Method("Play", &QueueManager::Play);
}

void QueueManager::Play() {
    // Ends a run still under way, so that two never walk the queue at once.
    StopAllRoutines();
    StartRoutine(Process());
}

engine::Routine QueueManager::Process() {
    for (std::size_t index = 0; index < queue.size(); ++index) {
        const engine::Ref<Step> element = queue[index];
        if (!element) {
            // Checked only when the run reaches it, so earlier steps have already been yielded.
            engine::Fail("Element {} of the queue \"{}\" is empty.", index, name());
        }
        if (ExecutionSequenceManagement::IsSkipped(element)) {
            continue;
        }
        if (const auto handler = element.As<IQueueStateHandler>()) {
            handler->OnQueueState(StateOf(index));
        }
        co_yield element;
    }
}

QueueManager::QueueState QueueManager::StateOf(std::size_t index) const {
    // The last place is tested first, so a lone step is single rather than first. Three steps give
    // first, intermidiate, final.
    if (index + 1 == queue.size()) {
        return index == 0 ? QueueState::single : QueueState::final;
    }
    return index == 0 ? QueueState::first : QueueState::intermidiate;
}

}  // namespace VorunGames::UI::Screens
