#pragma once

#include "engine/prelude.h"

namespace VorunGames::ExecutionSequenceManagement {

/// An authored list of steps. An empty entry costs one frame.
using Steps = std::vector<engine::Ref<engine::Step>>;

/// Whether the stored settings hold a non-zero integer under the step's name, which tells runners to pass it over.
bool IsSkipped(const engine::Ref<engine::Step>& step);

/// Runs a list of steps: by itself when it is enabled or played, and as a step of another list.
/// One that is only meant for the latter is authored disabled.
class ExecutionGroup final : public engine::Component, public engine::Step {
public:
    enum class ExecutionMethod {
        sequence,  ///< One after another.
        parallel,  ///< All at once, without waiting for any.
        all,       ///< All at once, until all have ended.
        any,       ///< All at once, until one has ended; the rest are stopped.
    };
    friend auto EnumNames(ExecutionMethod /*method*/) { return std::array{"sequence", "parallel", "all", "any"}; }

    /// A step's place in its list.
    enum class ExecutionState { single, first, intermidiate, final };

    /// A step that wants to be told its place just before it is started.
    class IExecutionStateHandler {
    public:
        virtual ~IExecutionStateHandler() = default;
        virtual void OnExecutionState(ExecutionState state) = 0;
    };

    ExecutionMethod method = ExecutionMethod::sequence;
    Steps executions;
    bool loop = false;

    /// The entry being handled.
    engine::Ref<engine::Step> current;

    static void Describe(engine::TypeBuilder<ExecutionGroup>& type);

    /// Gives up the present pass, if any, for a new one.
    void Play();
    void Stop();

    bool Advance(engine::Wait& wait) override;

private:
    void OnEnabled() override { Play(); }
    void OnDisabled() override { Stop(); }

    engine::Routine Process() override;
    engine::Routine Completer(engine::Ref<engine::Step> step, std::shared_ptr<int> ended);
    ExecutionState StateOf(std::size_t index, int startedBefore) const;
};

}  // namespace VorunGames::ExecutionSequenceManagement
