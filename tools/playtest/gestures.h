#pragma once

#include <memory>

#include "engine/core/math.h"
#include "playtest/session.h"

namespace engine {
class VirtualTouchScreen;
}

namespace playtest {

/// Where the script's fingers land: on the Input service itself, or, for a script that asks for the touch screen,
/// on SDL's queue as a phone's touch screen would put them there.
class Fingers {
public:
    static Fingers& Get();

    void UseTouchScreen();

    void Press(int finger, const engine::Vec2& point);
    void Move(int finger, const engine::Vec2& point);
    void Release(int finger, const engine::Vec2& point);

private:
    Fingers();
    ~Fingers();

    std::unique_ptr<engine::VirtualTouchScreen> m_screen;
};

/// The finger of whole gestures, clear of those that a script presses and releases itself.
constexpr int kGestureFinger = 100;
constexpr double kTapSeconds = 0.03;

/// Moves a finger that is down from one point to another; the way takes at least a frame.
void Slide(Session& session, int finger, const engine::Vec2& from, const engine::Vec2& to, double seconds);

/// Puts the gesture finger down, slides it, rests there and lifts it.
void Stroke(Session& session, const engine::Vec2& from, const engine::Vec2& to, double seconds, double rest = 0);

}  // namespace playtest
