#include "engine/device/window.h"

#include <optional>
#include <sstream>
#include <string>

#include <SDL.h>
#include <sched.h>

#include "engine/core/error.h"

#ifdef AEROVANTA_SANITIZE
/// The graphics driver keeps its caches in its own globals. Were it unloaded, the leak check would count them as lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// On X11, SDL opens the message bus for the screen saver and input methods, and the bus's own library loses a
/// buffer there that no call of ours can free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// A program whose leak check passed says nothing.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace engine {
namespace {

using Mode = WindowOptions::Mode;

constexpr int kUsualRefreshRate = 60;
constexpr int kLargestSide = 8192;

/// A software rasteriser starts a thread for each core that the process may use, and the game's own thread then
/// shares one of those cores with it. With a core of its own, the thread that hands the rasteriser its work keeps it
/// busier, and frames come both sooner and cheaper. Graphics cards ignore this, and a count set beforehand stands.
void LeaveTheGameACore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (SDL_getenv("LP_NUM_THREADS") != nullptr || sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return;
    }
    if (const int count = CPU_COUNT(&cores); count > 1) {
        SDL_setenv("LP_NUM_THREADS", std::to_string(count - 1).c_str(), 0);
    }
}

/// Left to itself, SDL falls back on a driver that shows nothing.
Subsystem StartVideo(Mode mode) {
    LeaveTheGameACore();
    const bool offscreen = mode == Mode::Offscreen;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland,kmsdrm",
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Wayland's library complains aloud about this before it fails.
    if (!offscreen && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    return Subsystem(SDL_INIT_VIDEO);
}

// A full screen asks the window manager for the desktop's size. Without one, the window keeps the size it was made
// with, while SDL reports the desktop's and the picture is drawn for that; so it is made with the desktop's size.
std::optional<glm::ivec2> DesktopSize() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w < 1 || mode.h < 1) {
        return std::nullopt;
    }
    return glm::ivec2(mode.w, mode.h);
}

SDL_Window* Open(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const bool fullscreen = options.mode == Mode::Fullscreen;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const glm::ivec2 size = fullscreen ? DesktopSize().value_or(glm::ivec2(options.width, options.height))
                                       : glm::ivec2(options.width, options.height);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags);
}

}  // namespace

void WindowOptions::SetSize(const std::string& text) {
    std::istringstream stream(text);
    char between = 0;
    if (!(stream >> width >> between >> height) || !stream.eof() || between != 'x' || std::min(width, height) < 1 ||
        std::max(width, height) > kLargestSide) {
        Fail("\"{}\" is not a size such as 1280x720.", text);
    }
}

Window::Window(const WindowOptions& options)
    : m_video(StartVideo(options.mode)),
      m_window(m_video.running() ? Open(options) : nullptr, SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!m_video.running()) {
        Fail("There is no display to open a window on ({}).", SDL_GetError());
    }
    if (!m_context) {
        Fail("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError());
    }
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

bool Window::minimized() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::Present() const {
    SDL_GL_SwapWindow(m_window.get());
}

}  // namespace engine
