#pragma once

#include "engine/core/math.h"
#include "playtest/session.h"

namespace playtest {

/// The finger of whole gestures, clear of those that a script presses and releases itself.
constexpr int kGestureFinger = 100;
constexpr double kTapSeconds = 0.03;

/// Moves a finger that is down from one point to another; the way takes at least a frame.
void Slide(Session& session, int finger, const engine::Vec2& from, const engine::Vec2& to, double seconds);

/// Puts the gesture finger down, slides it, rests there and lifts it.
void Stroke(Session& session, const engine::Vec2& from, const engine::Vec2& to, double seconds, double rest = 0);

}  // namespace playtest
