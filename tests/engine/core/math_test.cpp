/*
 * Checks the engine's rotations, damping, curves, noise and number formatting against worked
 * values and sweeps. The tests share no state, so they can run in any order. Rotations are
 * compared by where they turn an axis, within a tolerance.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/noise.h"

namespace engine {
namespace {

TEST(Math, EulerAnglesTurnAsALeftHandedSpaceDoes) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5);
    EXPECT_LT(glm::distance(Euler({90, 0, 0}) * kForward, -kUp), 1e-5);
    EXPECT_LT(glm::distance(Euler({0, 0, 90}) * kRight, kUp), 1e-5);
    // 300 must come back as 300 and not as -60. At a pitch of 90, yaw and roll turn about the same
    // axis, so many triples fit; the one with zero roll is expected.
    for (const Vec3& angles : {Vec3{10, 20, 30}, Vec3{300, 190, 190}, Vec3{90, 40, 0}}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.01);
    }
}

TEST(Math, LookRotationCopesWithEveryDirection) {
    // Straight up and down are the awkward directions, being parallel to the up axis.
    for (const Vec3& direction : {Vec3{1, 2, 3}, -kForward, kUp, -kUp}) {
        EXPECT_LT(Angle(LookRotation(direction) * kForward, direction), 0.05);
    }
    EXPECT_EQ(LookRotation({}), Quat{});
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    // At this rate one step of 0.02 would cover 10 units, far past the target of 1.
    float rate = 500;
    for (int step = 0; step < 200; ++step) {
        value = SmoothDamp(value, 1, rate, 0.3F, 0.02F);
        ASSERT_LE(value, 1);
    }
    EXPECT_FLOAT_EQ(value, 1);
}

TEST(Math, CurvesFollowTheirTangentsAndHoldTheirEnds) {
    const Curve ease = Curve::EaseInOut(200, 1, 400, 0.5F);
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 1);
    // A quarter of the way, 3t² - 2t³ is 0.15625, and 1 - 0.5 * 0.15625 = 0.921875.
    EXPECT_FLOAT_EQ(ease.Evaluate(250), 0.921875F);
    EXPECT_FLOAT_EQ(ease.Evaluate(900), 0.5F);
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 2, 2}, {4, 8, 2, 2}}}).Evaluate(1), 2);
    EXPECT_FLOAT_EQ(Curve{}.Evaluate(3), 0);
}

TEST(Math, NoiseIsSmoothAndStaysInRange) {
    float low = 1;
    float high = 0;
    for (float x = -40; x < 40; x += 0.01F) {
        const float value = PerlinNoise(x, x * 0.37F);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01F, x * 0.37F), 0.02);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 1);
    // Without this a constant would pass.
    EXPECT_GT(high - low, 0.5);
}

TEST(Format, WritesNumbers) {
    const std::vector<std::tuple<double, const char*, const char*>> cases{
        {12.25, "F1", "12.3"},       {-0.2, "0", "0"},         {1234567, "N0", "1,234,567"},
        {-123456, "n0", "-123,456"}, {0.654, "P0", "65 %"},    {7, "D2", "07"},
        {-1, "D2", "-01"},           {12.6, "+#;-#;0", "+13"}, {-3, "+#;-#;0", "-3"},
        {0.2, "+#;-#;0", "0"},       {100, "", "100"},         {2.5, "", "2.5"}};
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(FormatNumber(value, format), text) << format;
    }
    EXPECT_EQ(FormatText("FPS: {0:F0} ({1:F2}ms) {0:1}", {50, 20}), "FPS: 50 (20.00ms) 50.0");
    // In turn: an index past the one argument, a missing brace, an unknown format and no index.
    for (const char* pattern : {"{1}", "{0", "{0:X}", "{}"}) {
        EXPECT_THROW(FormatText(pattern, {1}), Error) << pattern;
    }
}

}  // namespace
}  // namespace engine
