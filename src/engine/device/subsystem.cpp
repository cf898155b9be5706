/*
 * Pairs each successful start with one quit, as SDL counts a subsystem's users.
 */
#include "engine/device/subsystem.h"

#include <SDL.h>

namespace engine {

Subsystem::Subsystem(std::uint32_t flags) : m_flags(flags), m_running(SDL_InitSubSystem(flags) == 0) {}

Subsystem::~Subsystem() {
    if (m_running) {
        SDL_QuitSubSystem(m_flags);
    }
}

}  // namespace engine
