#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/device/subsystem.h"

namespace engine {

/// Fingers that a program puts on the screen, as a playthrough does: each goes through SDL's queue as the touch
/// event that a phone's screen sends, and on to the Input service by the handling that real fingers get. Points are
/// in pixels from the bottom left, like the Input service's.
class VirtualTouchScreen {
public:
    VirtualTouchScreen();

    void Press(int finger, const Vec2& point) { Send(kDown, finger, point); }
    void Move(int finger, const Vec2& point) { Send(kMotion, finger, point); }
    void Release(int finger, const Vec2& point) { Send(kUp, finger, point); }

private:
    static const std::uint32_t kDown;
    static const std::uint32_t kMotion;
    static const std::uint32_t kUp;

    static void Send(std::uint32_t type, int finger, const Vec2& point);

    Subsystem m_video;
};

}  // namespace engine
