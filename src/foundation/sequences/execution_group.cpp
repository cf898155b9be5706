/*
 * Runs a list of steps in order or side by side, passing over those whose names are marked in the
 * settings. Play starts the group as a step of its own, so it takes the same path through Advance
 * and Process as when another list runs it. Steps run side by side are wrapped in Completer, which
 * counts the ended ones for the final wait.
 */
#include "foundation/sequences/execution_group.h"

#include "engine/content/settings.h"
#include "foundation/execution_order.h"

namespace VorunGames::ExecutionSequenceManagement {

using engine::Ref;
using engine::Routine;

bool IsSkipped(const Ref<engine::Step>& step) {
    return step && engine::Service<engine::Settings>().GetInt(step.object()->name()) != 0;
}

void ExecutionGroup::Describe(engine::TypeBuilder<ExecutionGroup>& type) {
    type.ExecutionOrder(Order::kAfterDefault)
        .Field("method", &ExecutionGroup::method)
        .Field("executions", &ExecutionGroup::executions)
        .Field("loop", &ExecutionGroup::loop)
        .Method("Play", &ExecutionGroup::Play)
        .Method("Stop", &ExecutionGroup::Stop);
}

void ExecutionGroup::Play() {
    Stop();
    // Started as a step and not as a bare Process, because loop is handled in Advance.
    StartRoutine(Ref<Step>(this));
}

void ExecutionGroup::Stop() {
    ResetProcess();
    StopAllRoutines();
}

bool ExecutionGroup::Advance(engine::Wait& wait) {
    // When a pass ends, the second call begins the next one within the same frame. If that ends at
    // once too, as with an empty list, the loop stops instead of spinning.
    return Step::Advance(wait) || (loop && Step::Advance(wait));
}

Routine ExecutionGroup::Process() {
    // Shared with the completers of this pass, which may outlive it.
    const auto ended = std::make_shared<int>(0);
    int started = 0;
    for (std::size_t index = 0; index < executions.size(); ++index) {
        const Ref<Step> step = current = executions[index];
        if (IsSkipped(step)) {
            engine::Log::Warning("Skip element [{}] {}", index, step.object()->name());
            continue;
        }
        if (const auto handler = step.As<IExecutionStateHandler>()) {
            handler->OnExecutionState(StateOf(index, started));
        }
        ++started;
        if (method == ExecutionMethod::sequence) {
            co_yield step;
        } else {
            StartRoutine(Completer(step, ended));
        }
    }

    if (method == ExecutionMethod::all || method == ExecutionMethod::any) {
        // Counts only started steps: with one of four skipped, all waits for 3. With everything
        // skipped, any waits for 0, where a fixed 1 would never be reached.
        const int awaited = method == ExecutionMethod::all ? started : std::min(started, 1);
        while (*ended < awaited) {
            co_yield engine::NextFrame();
        }
    }
    if (method == ExecutionMethod::any) {
        StopAllRoutines();
    }
    current = nullptr;
}

Routine ExecutionGroup::Completer(Ref<Step> step, std::shared_ptr<int> ended) {
    co_yield step;
    ++*ended;
}

// Goes by index, except that the last entry is single if nothing ran before it: of three entries
// with the first two skipped, the third gets single and not final.
ExecutionGroup::ExecutionState ExecutionGroup::StateOf(std::size_t index, int startedBefore) const {
    if (index + 1 == executions.size()) {
        return startedBefore > 0 ? ExecutionState::final : ExecutionState::single;
    }
    return index == 0 ? ExecutionState::first : ExecutionState::intermidiate;
}

}  // namespace VorunGames::ExecutionSequenceManagement
