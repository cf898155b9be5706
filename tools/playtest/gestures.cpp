/*
 * Sends finger events by one of two routes and builds timed gestures from them. Slide and Stroke
 * go through the one Fingers object and run the session's frames themselves, so they return only
 * after those frames have passed.
 */
#include "playtest/gestures.h"

#include "engine/device/virtual_touch_screen.h"
#include "engine/input/input.h"

namespace playtest {

using namespace engine;

// Defined here, where VirtualTouchScreen is a complete type: the unique_ptr cannot destroy it with
// the header's forward declaration alone.
Fingers::Fingers() = default;
Fingers::~Fingers() = default;

Fingers& Fingers::Get() {
    static Fingers fingers;
    return fingers;
}

void Fingers::UseTouchScreen() {
    m_screen = std::make_unique<VirtualTouchScreen>();
}

void Fingers::Press(int finger, const Vec2& point) {
    m_screen ? m_screen->Press(finger, point) : Service<Input>().Press(finger, point);
}

void Fingers::Move(int finger, const Vec2& point) {
    m_screen ? m_screen->Move(finger, point) : Service<Input>().Move(finger, point);
}

void Fingers::Release(int finger, const Vec2& point) {
    m_screen ? m_screen->Release(finger, point) : Service<Input>().Release(finger, point);
}

void Slide(Session& session, int finger, const Vec2& from, const Vec2& to, double seconds) {
    // With frames of 1/60 s, a tap's 0.03 s is 1.8 frames and rounds to 2. Even 0 seconds gives
    // one, so the finger arrives.
    const long frames = std::max(1L, std::lround(seconds / session.frameSeconds()));
    for (long frame = 1; frame <= frames; ++frame) {
        Fingers::Get().Move(finger, Lerp(from, to, static_cast<float>(frame) / frames));
        session.RunFrame();
    }
}

void Stroke(Session& session, const Vec2& from, const Vec2& to, double seconds, double rest) {
    Fingers::Get().Press(kGestureFinger, from);
    Slide(session, kGestureFinger, from, to, seconds);
    session.RunSeconds(rest);
    Fingers::Get().Release(kGestureFinger, to);
    session.RunFrame();
}

}  // namespace playtest
