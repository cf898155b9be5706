#pragma once

#include <deque>

#include "engine/ui/text.h"
#include "foundation/sequences/animation_execution_agent.h"
#include "foundation/sequences/stack_element.h"

namespace VorunGames::Utils {

/// Shows the errors and exceptions of the log to the player, one after another.
class ErrorHandling final : public engine::Component {
public:
    /// Oldest first. They wait here while there is no display.
    static inline std::deque<std::string> m_messages;

    engine::Ref<ExecutionSequenceManagement::AnimationExecutionAgent> background;
    engine::Ref<ExecutionSequenceManagement::StackElement> stackElement;
    engine::Ref<engine::Text> text;

    static void Describe(engine::TypeBuilder<ErrorHandling>& type);

    /// The display that shows the messages: the oldest that still exists.
    static engine::Ref<ErrorHandling> Instance() { return s_instance; }

    /// Drops the message when more than 256 are waiting.
    static void DisplayError(std::string message);

private:
    void OnCreated() override;
    void OnLog(const engine::LogEntry& entry);
    engine::Routine Display();

    static inline engine::Ref<ErrorHandling> s_instance;

    bool m_inProcessing = false;
};

}  // namespace VorunGames::Utils
