#pragma once

#include <cstdint>

namespace engine {

/// Keeps some of SDL's subsystems running, if they can be started.
class Subsystem {
public:
    explicit Subsystem(std::uint32_t flags);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool running() const { return m_running; }

private:
    std::uint32_t m_flags;
    bool m_running;
};

}  // namespace engine
