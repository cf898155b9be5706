#pragma once

#include <memory>
#include <vector>

#include "engine/device/window.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {

/// Reports the mouse, the touch screen, gamepads and the gyroscope to the Input service. All gamepads act as one, and
/// may come and go while the game runs.
class InputDevices {
public:
    explicit InputDevices(const Window& window);

    /// Passes over the events that are not its own.
    void Handle(const SDL_Event& event);

    /// A finger on the screen, which needs neither a window nor any device of this.
    static void HandleFinger(const SDL_TouchFingerEvent& event);

private:
    using Device = std::unique_ptr<void, void (*)(void*)>;

    void HandleMouse(const SDL_Event& event);
    void HandleGamepad(const SDL_Event& event);
    Vec2 MouseToScreen(int x, int y) const;

    const Window& m_window;
    Subsystem m_gamepadSubsystem;
    Subsystem m_sensorSubsystem;
    std::vector<std::pair<int, Device>> m_gamepads;  ///< With their ids.
    Device m_gyroscope;
    Vec2 m_mouse;
};

}  // namespace engine
