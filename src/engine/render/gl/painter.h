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
    /// On a software rasteriser a scene's finish, its post-processing and then its upscaling with the overlays as
    /// they stood, is left to the next two Paints, which send it behind their own shadow maps. A draw that reads a
    /// picture the rasteriser has not finished waits for all that it was given, and the rasteriser then stands idle
    /// while this thread sends the next scene. Each stage reads what an earlier Paint made, so a Paint waits only
    /// once, for the last scene that its shadow map is queued behind, and the rasteriser has the finishes to work on
    /// while this thread sends the new scene. So a picture reaches the framebuffer two Paints later.
    bool Paint();

    /// Finishes the newest picture that Paint left, if there is one, and leaves any older one out. Returns whether it
    /// did.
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
