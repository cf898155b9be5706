#include "playtest/gestures.h"

#include "engine/input/input.h"

namespace playtest {

using namespace engine;

void Slide(Session& session, int finger, const Vec2& from, const Vec2& to, double seconds) {
    const long frames = std::max(1L, std::lround(seconds / session.frameSeconds()));
    for (long frame = 1; frame <= frames; ++frame) {
        Service<Input>().Move(finger, Lerp(from, to, static_cast<float>(frame) / frames));
        session.RunFrame();
    }
}

void Stroke(Session& session, const Vec2& from, const Vec2& to, double seconds, double rest) {
    Service<Input>().Press(kGestureFinger, from);
    Slide(session, kGestureFinger, from, to, seconds);
    session.RunSeconds(rest);
    Service<Input>().Release(kGestureFinger, to);
    session.RunFrame();
}

}  // namespace playtest
