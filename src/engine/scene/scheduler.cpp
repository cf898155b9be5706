#include "engine/scene/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/step.h"

namespace engine {
namespace {

/// A list that loops without ever waiting would otherwise hang the game.
constexpr int kMaxAdvancesInOneGo = 10'000;

bool IsNested(const Wait& wait) {
    return wait.kind == Wait::Kind::Routine || wait.kind == Wait::Kind::Step;
}

}  // namespace

void Scheduler::Start(Component& owner, const Wait& routineOrStep) {
    if (!owner.node().activeInHierarchy()) {
        Log::Error("A routine cannot start on \"{}\", which is not active.", owner.name());
        return;
    }
    if (!IsNested(routineOrStep)) {
        return;
    }
    ++owner.m_routineCount;
    Run(*m_tasks.emplace_back(new Task{&owner, {routineOrStep}}));
}

void Scheduler::StopAll(Component& owner) {
    for (std::size_t i = 0; owner.m_routineCount > 0 && i < m_tasks.size(); ++i) {
        if (m_tasks[i]->owner == &owner) {
            End(*m_tasks[i]);
        }
    }
}

void Scheduler::Resume(Moment moment) {
    const std::size_t count = m_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *m_tasks[i];
        if (task.owner != nullptr && task.moment == moment && Clock::Frame() >= task.notBeforeFrame &&
            Clock::PreciseNow() >= task.notBeforeTime) {
            Run(task);
        }
    }
    std::erase_if(m_tasks, [](const auto& task) { return task->owner == nullptr; });
}

bool Scheduler::IsInRoutineOf(const Component& owner) const {
    return std::any_of(m_tasks.begin(), m_tasks.end(),
                       [&](auto& task) { return task->running && task->owner == &owner; });
}

void Scheduler::Run(Task& task) {
    task.running = true;
    for (int advances = 0; task.owner != nullptr && !task.stack.empty(); ++advances) {
        Wait yielded;
        if (advances == kMaxAdvancesInOneGo) {
            Log::Error("A routine on \"{}\" never waits, and was stopped.", task.owner->name());
            End(task);
        } else if (AdvanceTop(task, yielded)) {
            if (!IsNested(yielded)) {
                Park(task, yielded);
                break;
            }
            task.stack.push_back(std::move(yielded));
        }
    }
    task.running = false;
    if (task.owner == nullptr || task.stack.empty()) {
        End(task);
    }
}

/// Takes the top off the stack when it ends instead of yielding.
bool Scheduler::AdvanceTop(Task& task, Wait& yielded) {
    try {
        const Wait& top = task.stack.back();
        if (top.kind == Wait::Kind::Routine ? top.routine.Advance(yielded) : top.step && top.step->Advance(yielded)) {
            return true;
        }
        task.stack.pop_back();
    } catch (...) {
        GiveUpInnermostStep(task);
    }
    return false;
}

/// An exception ends the step that it happened in, so that the list around it goes on; outside a step, the task.
void Scheduler::GiveUpInnermostStep(Task& task) {
    Ref<Step> step;
    while (!task.stack.empty() && !step) {
        step = task.stack.back().step;
        task.stack.pop_back();
    }
    if (step) {
        step->ResetProcess();
    }
    Log::CurrentException(step ? fmt::format("Step \"{}\" failed: ", step.object()->name()) : std::string());
}

void Scheduler::Park(Task& task, const Wait& wait) {
    // Frames that add up to the wait must not miss it by a rounding error.
    constexpr double kSlack = 1e-6;
    task.moment = wait.kind == Wait::Kind::PhysicsStep  ? Moment::PhysicsStep
                  : wait.kind == Wait::Kind::EndOfFrame ? Moment::EndOfFrame
                                                        : Moment::Frame;
    task.notBeforeFrame = task.moment == Moment::Frame ? Clock::Frame() + 1 : 0;
    task.notBeforeTime = wait.kind == Wait::Kind::Seconds ? Clock::PreciseNow() + wait.seconds - kSlack : 0;
}

void Scheduler::End(Task& task) {
    if (Component* owner = std::exchange(task.owner, nullptr)) {
        --owner->m_routineCount;
    }
    // A task that stops itself keeps its stack until Run has left it.
    while (!task.running && !task.stack.empty()) {
        task.stack.pop_back();
    }
}

}  // namespace engine
