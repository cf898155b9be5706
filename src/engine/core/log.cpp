/*
 * Sends each log entry to standard error, if it is grave enough, and then to the listeners of
 * onMessage. Write and CurrentException both end in Publish, which keeps a listener's own entries
 * from being announced again.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/error.h"

namespace engine::Log {
namespace {

LogKind g_consoleThreshold = LogKind::Warning;
bool g_announcing = false;

void Publish(const LogEntry& entry) {
    // Indexed by LogKind, so the order must match the enum.
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    if (entry.kind >= g_consoleThreshold) {
        const std::string lines =
            fmt::format("{}{}\n{}", kPrefixes.at(static_cast<std::size_t>(entry.kind)), entry.text, entry.stackTrace);
        std::fputs(lines.c_str(), stderr);
    }
    if (!g_announcing) {
        g_announcing = true;
        // Guarded keeps a throwing listener from leaving the flag set; its exception is logged
        // while the flag still holds, so it reaches the console at most.
        Guarded([&] { onMessage().Invoke(entry); });
        g_announcing = false;
    }
}

}  // namespace

Signal<LogEntry>& onMessage() {
    static Signal<LogEntry> signal;
    return signal;
}

void SetConsoleThreshold(LogKind kind) {
    g_consoleThreshold = kind;
}

void Write(LogKind kind, std::string text) {
    // Resolving a trace is slow, so lesser kinds go without.
    Publish({kind, std::move(text), kind >= LogKind::Error ? StackTrace().Text() : std::string()});
}

void CurrentException(const std::string& context) {
    try {
        // Rethrows to learn the type, so this must run inside a catch handler; without a current
        // exception the program terminates.
        throw;
    } catch (const engine::Error& error) {
        Publish({LogKind::Exception, context + error.what(), error.trace().Text()});
    } catch (const std::exception& error) {
        Write(LogKind::Exception, context + error.what());
    } catch (...) {
        Write(LogKind::Exception, context + "Something was thrown that is not an exception.");
    }
}

}  // namespace engine::Log
