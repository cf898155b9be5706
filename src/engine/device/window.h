#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/device/subsystem.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    enum class Mode { Resizable, Fullscreen, Offscreen };

    std::string title;
    int width = 1280;
    int height = 720;
    Mode mode = Mode::Resizable;  ///< Offscreen needs no display, and keeps its size.

    /// Reads "1280x720". Throws on anything else.
    void SetSize(const std::string& text);
};

/// A window with a current OpenGL ES 3.0 context.
class Window {
public:
    /// Throws an Error of one line when there is no display or no such context.
    explicit Window(const WindowOptions& options);

    /// Of the picture.
    glm::ivec2 pixelSize() const;

    /// In the units in which the mouse is reported, which on a dense display are larger than pixels.
    glm::ivec2 pointSize() const;

    bool minimized() const;

    /// Pictures a second of the display that it is on.
    int refreshRate() const;

    void Present() const;

private:
    Subsystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace engine
