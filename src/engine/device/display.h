#pragma once

#include "engine/device/window.h"
#include "engine/render/gl/painter.h"
#include "engine/scene/system.h"

namespace engine {

/// Shows the world in a window. Installed in a world, it does so in every frame.
class Display final : public System {
public:
    explicit Display(const WindowOptions& options);

    const Window& window() const { return m_window; }
    int drawCalls() const { return m_painter.drawCalls(); }
    gl::PassClock& passClock() { return m_painter.passClock(); }
    std::int64_t uploadedBytes() const { return m_painter.uploadedBytes(); }

    /// Gives the Screen the window's size.
    void FitScreen() const;

    /// Each paints the world as it stands.
    void Show();
    Image Capture();

    void Run(Stage stage) override;

private:
    bool m_offscreen;
    Window m_window;
    Painter m_painter;
};

}  // namespace engine
