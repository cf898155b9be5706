#include "engine/device/display.h"

#include <utility>

#include "engine/render/screen.h"

namespace engine {

Display::Display(const WindowOptions& options)
    : m_offscreen(options.mode == WindowOptions::Mode::Offscreen), m_window(options) {
    FitScreen();
}

Display::~Display() {
    Settle();
}

void Display::FitScreen() const {
    const glm::ivec2 size = m_window.pixelSize();
    Screen::SetSize(size.x, size.y);
}

void Display::Show() {
    if (m_window.minimized()) {
        return;
    }
    // Offscreen, the wait is left to the card's own order: this frame's first look at a picture the last one drew, or
    // at the latest this frame's sending, which the time of the frame then includes.
    if (!m_offscreen) {
        PresentSent();
    }
    m_pictureOnItsWay = m_painter.Paint() || m_pictureOnItsWay;
    m_painter.Send();
}

void Display::Settle() {
    m_pictureOnItsWay = m_painter.FinishPicture() || m_pictureOnItsWay;
    PresentSent();
}

void Display::PresentSent() {
    if (!std::exchange(m_pictureOnItsWay, false)) {
        return;
    }
    if (m_offscreen) {
        Painter::Finish();
    } else {
        m_window.Present();
    }
}

Image Display::Capture() {
    Settle();
    m_painter.Paint();
    m_painter.FinishPicture();
    return Painter::ReadScreen();
}

void Display::Run(Stage stage) {
    if (stage == Stage::Drawing) {
        Show();
    }
}

}  // namespace engine
