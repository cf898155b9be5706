#include "engine/core/portable_math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = static_cast<float>(std::numbers::pi / 2);
constexpr float kQuarterPi = static_cast<float>(std::numbers::pi / 4);
constexpr float kThreeQuarterPi = static_cast<float>(std::numbers::pi * 3 / 4);

struct Function {
    const char* name;
    std::function<float(float)> own;
    std::function<double(double)> reference;
    uint64_t digest;  ///< Of every result of the sweep below, as amd64 gives them.
};

/// atan2's second argument, drawn from the first so that one sweep covers every pairing of magnitudes and signs.
float Partner(float x) {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(x) * 2654435761U + 12345);
}

const Function kFunctions[] = {
    {"tan", Tan, [](double x) { return std::tan(x); }, 0x124fa33dd0ffd2e3ULL},
    {"asin", Asin, [](double x) { return std::asin(x); }, 0x4282e7f52e6d3b3aULL},
    {"acos", Acos, [](double x) { return std::acos(x); }, 0x89fa8cce182f8ab7ULL},
    {"atan", Atan, [](double x) { return std::atan(x); }, 0xce0f7fc765b465f1ULL},
    {"expm1", Expm1, [](double x) { return std::expm1(x); }, 0x0f935aad87a7dea4ULL},
    {"atan2(y, x)", [](float x) { return Atan2(Partner(x), x); },
     [](double x) { return std::atan2(static_cast<double>(Partner(static_cast<float>(x))), x); },
     0x2cc75378fa27eed0ULL},
    {"atan2(x, y)", [](float x) { return Atan2(x, Partner(x)); },
     [](double x) { return std::atan2(x, static_cast<double>(Partner(static_cast<float>(x)))); },
     0x2dfeadc23b91ebf8ULL},
};

/// How far a float result lies from the exact one, in units of the float's last place there.
double UnitsOff(float result, double exact) {
    if (std::isnan(exact) || std::isnan(result)) {
        return std::isnan(exact) && std::isnan(result) ? 0 : INFINITY;
    }
    if (std::fabs(exact) > std::numeric_limits<float>::max()) {
        return result == static_cast<float>(exact) ? 0 : INFINITY;
    }
    int exponent = 0;
    std::frexp(exact, &exponent);
    const double unit = std::ldexp(1.0, std::max(exponent - 24, -149));
    return std::fabs(static_cast<double>(result) - exact) / unit;
}

// A prime stride visits about a million floats of every exponent and both signs, NaNs among them: few enough for an
// emulated run, and the same sample everywhere, so the digest proves that another architecture gives the same bits.
constexpr uint64_t kStride = 4099;

TEST(PortableMath, StaysWithinHalfAUnitAndGivesTheSameBitsEverywhere) {
    for (const Function& function : kFunctions) {
        double worst = 0;
        uint32_t worstBits = 0;
        uint64_t digest = 0xcbf29ce484222325ULL;  // FNV-1a
        for (uint64_t bits = 0; bits < (1ULL << 32); bits += kStride) {
            const float x = std::bit_cast<float>(static_cast<uint32_t>(bits));
            const float result = function.own(x);
            const double off = UnitsOff(result, function.reference(x));
            if (off > worst) {
                worst = off;
                worstBits = static_cast<uint32_t>(bits);
            }
            // Every NaN counts alike: their payloads are nobody's concern.
            digest = (digest ^ (std::isnan(result) ? 0x7fc00000U : std::bit_cast<uint32_t>(result))) * 0x100000001b3ULL;
        }
        EXPECT_LT(worst, 0.51) << function.name << " of the float with bits 0x" << std::hex << worstBits;
        EXPECT_EQ(digest, function.digest) << function.name << std::hex << ": 0x" << digest;
    }
}

TEST(PortableMath, EdgesOfTheDomain) {
    struct Case {
        const char* what;
        float result;
        float expected;
    };
    const float huge = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"tan(-0)", Tan(-0.0F), -0.0F},
        {"tan(inf)", Tan(kInf), kNan},
        {"tan(nan)", Tan(kNan), kNan},
        // The largest floats are whole multiples of 2^104, still reduced exactly.
        {"tan(max)", Tan(huge), static_cast<float>(std::tan(static_cast<double>(huge)))},
        {"tan(-2^100)", Tan(-0x1p100F), static_cast<float>(std::tan(-0x1p100))},
        {"asin(-0)", Asin(-0.0F), -0.0F},
        {"asin(1)", Asin(1), kHalfPi},
        {"asin(-1)", Asin(-1), -kHalfPi},
        {"asin(1.5)", Asin(1.5F), kNan},
        {"asin(-inf)", Asin(-kInf), kNan},
        {"acos(1)", Acos(1), 0},
        {"acos(-1)", Acos(-1), kPi},
        {"acos(-1.5)", Acos(-1.5F), kNan},
        {"acos(nan)", Acos(kNan), kNan},
        {"atan(-0)", Atan(-0.0F), -0.0F},
        {"atan(inf)", Atan(kInf), kHalfPi},
        {"atan(-inf)", Atan(-kInf), -kHalfPi},
        {"atan(nan)", Atan(kNan), kNan},
        {"expm1(-0)", Expm1(-0.0F), -0.0F},
        {"expm1(smallest)", Expm1(0x1p-149F), 0x1p-149F},
        {"expm1(-inf)", Expm1(-kInf), -1},
        {"expm1(-20)", Expm1(-20), -1},
        {"expm1(inf)", Expm1(kInf), kInf},
        {"expm1(89)", Expm1(89), kInf},
        {"expm1(nan)", Expm1(kNan), kNan},
    };
    for (const Case& test : cases) {
        if (std::isnan(test.expected)) {
            EXPECT_TRUE(std::isnan(test.result)) << test.what;
        } else {
            EXPECT_EQ(test.result, test.expected) << test.what;
            EXPECT_EQ(std::signbit(test.result), std::signbit(test.expected)) << test.what;
        }
    }
}

// The quadrants, the axes with both signs of zero, and the infinities, as atan2 is defined for them.
TEST(PortableMath, Atan2TakesTheAngleFromEveryQuadrantAndAxis) {
    struct Case {
        float y;
        float x;
        float expected;
    };
    const Case cases[] = {
        {1, 1, kQuarterPi},
        {1, -1, kThreeQuarterPi},
        {-1, -1, -kThreeQuarterPi},
        {-1, 1, -kQuarterPi},
        {0.0F, 1, 0.0F},
        {-0.0F, 1, -0.0F},
        {0.0F, -1, kPi},
        {-0.0F, -1, -kPi},
        {0.0F, 0.0F, 0.0F},
        {-0.0F, 0.0F, -0.0F},
        {0.0F, -0.0F, kPi},
        {-0.0F, -0.0F, -kPi},
        {1, 0.0F, kHalfPi},
        {-1, -0.0F, -kHalfPi},
        {kInf, 5, kHalfPi},
        {-kInf, -5, -kHalfPi},
        {5, kInf, 0.0F},
        {-5, kInf, -0.0F},
        {5, -kInf, kPi},
        {-5, -kInf, -kPi},
        {kInf, kInf, kQuarterPi},
        {kInf, -kInf, kThreeQuarterPi},
        {-kInf, -kInf, -kThreeQuarterPi},
        {0x1p-149F, 0x1p127F, 0.0F},
    };
    for (const Case& test : cases) {
        const float angle = Atan2(test.y, test.x);
        EXPECT_EQ(angle, test.expected) << "atan2(" << test.y << ", " << test.x << ")";
        EXPECT_EQ(std::signbit(angle), std::signbit(test.expected)) << "atan2(" << test.y << ", " << test.x << ")";
    }
    EXPECT_TRUE(std::isnan(Atan2(kNan, 1)));
    EXPECT_TRUE(std::isnan(Atan2(1, kNan)));
}

}  // namespace
}  // namespace engine
