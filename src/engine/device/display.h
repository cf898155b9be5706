#pragma once

#include "engine/device/window.h"
#include "engine/render/gl/painter.h"
#include "engine/scene/system.h"

namespace engine {

/// Shows the world in a window. Installed in a world, it does so in every frame.
///
/// A frame's picture is sent to the graphics card at the end of its drawing and not waited for there: the rasteriser
/// finishes it while the game makes the next frame, whose own sending waits for it. In a window it is presented at the
/// next frame's drawing, or before the main loop pauses. Either way every frame's time includes one picture's wait.
/// On a software rasteriser the picture is finished only in the next two frames' drawing (see Painter::Paint), unless
/// the main loop has time to spare before them: so only late frames show two frames later.
class Display final : public System {
public:
    explicit Display(const WindowOptions& options);
    ~Display() override;

    const Window& window() const { return m_window; }
    int drawCalls() const { return m_painter.drawCalls(); }
    gl::PassClock& passClock() { return m_painter.passClock(); }
    std::int64_t uploadedBytes() const { return m_painter.uploadedBytes(); }

    /// Gives the Screen the window's size.
    void FitScreen() const;

    /// Paints the world as it stands and sends the picture on its way. A window first presents the one before.
    void Show();

    /// Finishes the last picture, waits for it, and presents it in a window. Does nothing when there is none.
    void Settle();

    /// Paints the world as it stands and reads the picture back.
    Image Capture();

    void Run(Stage stage) override;

private:
    /// Waits for the picture drawn into the framebuffer, and presents it in a window.
    void PresentSent();

    bool m_offscreen;
    Window m_window;
    Painter m_painter;
    bool m_pictureOnItsWay = false;
};

}  // namespace engine
