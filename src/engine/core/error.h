#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace engine {

/// The calls that led to the place where it was made. Cheap to take; only Text is slow.
class StackTrace {
public:
    StackTrace();

    /// One line a call, innermost first.
    std::string Text() const;

private:
    std::vector<void*> m_addresses;
};

/// A mistake in code or content. It remembers where it was thrown, for the log.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    const StackTrace& trace() const { return m_trace; }

private:
    StackTrace m_trace;
};

/// Throws an Error.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
