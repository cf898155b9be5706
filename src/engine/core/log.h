#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/signal.h"

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
    LogKind kind = LogKind::Info;
    std::string text;
    std::string stackTrace;  ///< Of errors and exceptions only.
};

/// The log belongs to the main thread.
namespace Log {

/// Raised for every entry, except those that its own listeners write.
Signal<LogEntry>& onMessage();

/// Entries of this kind and graver ones also go to the standard error stream. At first: warnings.
void SetConsoleThreshold(LogKind kind);

void Write(LogKind kind, std::string text);

/// Writes the exception that is being handled, after `context`.
void CurrentException(const std::string& context = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs game code on the engine's behalf: whatever it throws becomes a log entry.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace engine
