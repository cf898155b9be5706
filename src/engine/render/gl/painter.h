#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/gl/fence.h"
#include "engine/render/gl/pass_clock.h"
#include "engine/render/image.h"

namespace engine {

/// Makes the picture of the world. It only looks: a game plays the same with it and without it.
/// It needs a current OpenGL ES 3.0 context and a world for as long as it lives.
class Painter {
public:
    Painter();
    ~Painter();

    /// Draws every camera, post-processing and the overlays into the context's own framebuffer. Returns whether the
    /// framebuffer got a new picture.
    ///
    /// On a software rasteriser a scene's finish, its post-processing, upscaling and overlays as they stood, is left
    /// to the next Paint, which sends it behind its own shadow map. A scene waits for the rasteriser twice, for its
    /// shadow map and for its own end, and each wait would otherwise leave the rasteriser idle while this thread sends
    /// the next: the scene's own work, or the finish. So a picture reaches the framebuffer one Paint later.
    bool Paint();

    /// Draws the finish that Paint left, if there is one. Returns whether it did.
    bool FinishPicture();

    /// Sends the picture that Paint made on its way, without waiting for it, once the one sent before it is done. So
    /// no more than one picture is ever on its way, and a frame that sends one also waits for one.
    void Send();

    /// Waits until the graphics card has done all that it was asked.
    static void Finish();

    /// What the framebuffer holds.
    static Image ReadScreen();

    /// Off unless a benchmark asks for it.
    gl::PassClock& passClock();

    /// Of the last picture.
    int drawCalls() const;
    /// Of pictures sent to the graphics card, since it began.
    std::int64_t uploadedBytes() const;

private:
    class Passes;

    std::unique_ptr<Passes> m_passes;
    gl::Fence m_sent;
};

}  // namespace engine
