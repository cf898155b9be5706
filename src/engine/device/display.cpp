#include "engine/device/display.h"

#include "engine/render/screen.h"

namespace engine {

Display::Display(const WindowOptions& options)
    : m_offscreen(options.mode == WindowOptions::Mode::Offscreen), m_window(options) {
    FitScreen();
}

void Display::FitScreen() const {
    const glm::ivec2 size = m_window.pixelSize();
    Screen::SetSize(size.x, size.y);
}

void Display::Show() {
    if (m_window.minimized()) {
        return;
    }
    m_painter.Paint();
    if (m_offscreen) {
        // Nothing else would wait for the picture, and a frame's time would leave it out.
        Painter::Finish();
    } else {
        m_window.Present();
    }
}

Image Display::Capture() {
    m_painter.Paint();
    return Painter::ReadScreen();
}

void Display::Run(Stage stage) {
    if (stage == Stage::Drawing) {
        Show();
    }
}

}  // namespace engine
