#pragma once

#include <cstdint>

namespace engine {

/// Game time, in seconds since the world was made. Inside a physics step it reports that step's time and length.
class Clock {
public:
    static constexpr float kStep = 0.02F;
    static constexpr float kLongestFrame = 1.0F / 3;

    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return s_inStep ? StepTime() : s_frameTime; }
    static float Delta() { return s_inStep ? kStep : s_frameDelta; }
    static std::int64_t Frame() { return s_frame; }
    static bool InPhysicsStep() { return s_inStep; }

    /// The next frame counts no longer than this one did. Its length went on bringing a scene in rather than on play,
    /// and would carry the new scene's first clips (its fade-in above all) ahead by as much.
    static void DiscountNextFrame() { s_discountNext = true; }

    /// How far the frame lies past the last physics step, in steps: 0..1.
    static float StepFraction() { return static_cast<float>((s_frameTime - StepTime()) / kPreciseStep); }

private:
    friend class World;

    static constexpr double kPreciseStep = 0.02;

    static double StepTime() { return static_cast<double>(s_steps) * kPreciseStep; }

    static void Reset();
    static void BeginFrame(double seconds);
    static bool BeginStepIfDue();
    static void EndStep() { s_inStep = false; }

    static inline double s_frameTime = 0;
    static inline float s_frameDelta = 0;
    static inline std::int64_t s_frame = 0;
    static inline std::int64_t s_steps = 0;
    static inline bool s_inStep = false;
    static inline bool s_discountNext = false;
};

}  // namespace engine
