#include "engine/core/clock.h"

#include <algorithm>
#include <utility>

namespace engine {

void Clock::Reset() {
    s_frameTime = 0;
    s_frameDelta = 0;
    s_frame = 0;
    s_steps = 0;
    s_inStep = false;
    s_discountNext = false;
}

void Clock::BeginFrame(double seconds) {
    double counted = std::clamp(seconds, 0.0, double{kLongestFrame});
    if (std::exchange(s_discountNext, false) && s_frame > 0) {
        counted = std::min(counted, double{s_frameDelta});
    }
    s_frameTime += counted;
    s_frameDelta = static_cast<float>(counted);
    ++s_frame;
}

bool Clock::BeginStepIfDue() {
    // Frames that add up to a whole step must not miss it by a rounding error.
    constexpr double kSlack = 1e-7;
    s_inStep = StepTime() + kPreciseStep <= s_frameTime + kSlack;
    s_steps += s_inStep ? 1 : 0;
    return s_inStep;
}

}  // namespace engine
