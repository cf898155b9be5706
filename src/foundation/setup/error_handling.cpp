/*
 * Collects error texts in one static queue and shows them through a single routine on the
 * instance. A running Display picks up later messages by itself; those that come while none can
 * run stay queued until a later DisplayError starts it.
 */
#include "foundation/setup/error_handling.h"

#include "engine/scene/world.h"

namespace VorunGames::Utils {

void ErrorHandling::Describe(engine::TypeBuilder<ErrorHandling>& type) {
    type.Field("background", &ErrorHandling::background)
        .Field("stackElement", &ErrorHandling::stackElement)
        .Field("text", &ErrorHandling::text);
}

void ErrorHandling::DisplayError(std::string message) {
    constexpr std::size_t kMostWaiting = 256;
    // With exactly 256 waiting one more is still taken, so the queue holds 257 at most.
    if (m_messages.size() > kMostWaiting) {
        return;
    }
    m_messages.push_back(std::move(message));
    if (s_instance && s_instance->node().activeInHierarchy() && !s_instance->m_inProcessing) {
        s_instance->StartRoutine(s_instance->Display());
    }
}

void ErrorHandling::OnCreated() {
    if (!s_instance) {
        s_instance = this;
    }
    engine::Log::onMessage().AddListener(engine::Bind(this, &ErrorHandling::OnLog));
}

void ErrorHandling::OnLog(const engine::LogEntry& entry) {
    // Showing the display's own failure would only fail again, for ever.
    const bool fromDisplay = s_instance && engine::World::Current().scheduler().IsInRoutineOf(*s_instance);
    if (entry.kind >= engine::LogKind::Error && !fromDisplay) {
        DisplayError(entry.text + " " + entry.stackTrace);
    }
}

engine::Routine ErrorHandling::Display() {
    m_inProcessing = true;
    co_yield background->SwitchOnProcess();
    while (!m_messages.empty()) {
        // Taken off the queue before the wait, so that messages appended meanwhile cannot disturb
        // it.
        const std::string message = std::move(m_messages.front());
        m_messages.pop_front();
        text->SetText(message);
        co_yield stackElement;
    }
    // Cleared before the switch-off, because the loop has ended: a message that comes during it
    // needs a new Display.
    m_inProcessing = false;
    co_yield background->SwitchOffProcess();
}

}  // namespace VorunGames::Utils
