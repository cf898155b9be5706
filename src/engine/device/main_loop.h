#pragma once

#include <chrono>

#include "engine/device/display.h"
#include "engine/device/input_devices.h"
#include "engine/device/sound_card.h"

namespace engine {

class World;

/// Runs a world for a person: in a window, with sound and input devices, by the wall clock. It carries out what the
/// game asks of the Application.
class MainLoop final : public Object {
public:
    /// Throws an Error of one line when the window cannot be opened.
    MainLoop(World& world, const WindowOptions& options);

    /// Until the game quits or the window is closed.
    void Run();

    /// Takes the devices' events and, unless the game is paused, runs one frame and waits out the rest of its time.
    void Turn();

private:
    using WallClock = std::chrono::steady_clock;

    bool paused() const;
    void TakeEvents();
    void WaitForNextFrame();
    void OpenUrl(const std::string& url);

    World& m_world;
    Display& m_display;
    InputDevices m_inputDevices{m_display.window()};
    SoundCard m_soundCard;
    bool m_focused = true;
    WallClock::time_point m_lastFrame = WallClock::now();
    WallClock::time_point m_nextFrame = m_lastFrame;
};

}  // namespace engine
