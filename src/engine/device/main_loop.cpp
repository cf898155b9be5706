#include "engine/device/main_loop.h"

#include <thread>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kPausedTurn(50);

}  // namespace

MainLoop::MainLoop(World& world, const WindowOptions& options)
    : m_world(world), m_display(world.Install<Display>(options)) {
    Service<Application>().onOpenUrl.AddListener(Bind(this, &MainLoop::OpenUrl));
}

void MainLoop::Run() {
    while (!Service<Application>().quitting()) {
        Turn();
    }
}

void MainLoop::Turn() {
    TakeEvents();
    if (paused()) {
        std::this_thread::sleep_for(kPausedTurn);
        m_lastFrame = WallClock::now();
        return;
    }
    (Service<Application>().neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    const WallClock::time_point now = WallClock::now();
    m_world.RunFrame(std::chrono::duration<double>(now - std::exchange(m_lastFrame, now)).count());
    WaitForNextFrame();
}

bool MainLoop::paused() const {
    return !m_focused && !Service<Application>().runInBackground;
}

void MainLoop::TakeEvents() {
    bool exposed = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        m_inputDevices.Handle(event);
        if (event.type == SDL_QUIT) {
            Service<Application>().Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            const Uint8 what = event.window.event;
            m_focused = what == SDL_WINDOWEVENT_FOCUS_GAINED || (m_focused && what != SDL_WINDOWEVENT_FOCUS_LOST);
            exposed = exposed || what == SDL_WINDOWEVENT_EXPOSED;
        }
    }
    m_display.FitScreen();
    if (exposed && paused()) {
        m_display.Show();
        m_display.Settle();
    }
}

void MainLoop::WaitForNextFrame() {
    const int target = Service<Application>().targetFrameRate;
    const auto length =
        WallClock::duration(std::chrono::seconds(1)) / (target > 0 ? target : m_display.window().refreshRate());

    // A late frame is not made up for.
    m_nextFrame = std::max(m_nextFrame + length, WallClock::now());

    // With time to spare, the picture is shown before the pause. A late one is left to finish while the next frame is
    // made, where that frame's drawing waits for it.
    if (m_nextFrame > WallClock::now()) {
        m_display.Settle();
    }
    std::this_thread::sleep_until(m_nextFrame);
}

/// SDL hands the address to the desktop's opener as one argument, with no shell between. That would open files and
/// programs too, so only the web and mail get through.
void MainLoop::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("\"{}\" is not a web or mail address.", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("\"{}\" cannot be opened ({}).", url, SDL_GetError());
    }
}

}  // namespace engine
