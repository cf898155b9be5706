#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Runs the routines of all components, in the order in which they were started.
class Scheduler {
public:
    /// The three places in a frame where routines go on.
    enum class Moment { PhysicsStep, Frame, EndOfFrame };

    void Start(Component& owner, const Wait& routineOrStep);
    void StopAll(Component& owner);

    void Resume(Moment moment);

    /// Whether the caller is running inside a routine that was started on `owner`.
    bool IsInRoutineOf(const Component& owner) const;

private:
    /// One started routine, with the routines and steps that it is waiting for on top of it.
    struct Task {
        Component* owner = nullptr;  ///< Null once the task is over.
        std::vector<Wait> stack;
        Moment moment = Moment::Frame;
        std::int64_t notBeforeFrame = 0;
        double notBeforeTime = 0;
        bool running = false;
    };

    static void Run(Task& task);
    static bool AdvanceTop(Task& task, Wait& yielded);
    static void GiveUpInnermostStep(Task& task);
    static void Park(Task& task, const Wait& wait);
    static void End(Task& task);

    std::vector<std::unique_ptr<Task>> m_tasks;
};

}  // namespace engine
