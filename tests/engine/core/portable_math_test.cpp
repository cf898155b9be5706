#include "engine/core/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

namespace engine {
namespace {

using Unary = float (*)(float);

struct Function {
    const char* name;
    Unary own;
    Unary library;
};

float LibraryTan(float x) {
    return std::tan(x);
}
float LibraryAsin(float x) {
    return std::asin(x);
}
float LibraryAcos(float x) {
    return std::acos(x);
}
float LibraryAtan(float x) {
    return std::atan(x);
}
float LibraryExpm1(float x) {
    return std::expm1(x);
}
/// atan2 gets a second argument drawn from the first.
float OtherArgument(uint32_t bits) {
    return std::bit_cast<float>(bits * 2654435761U + 12345);
}
float OwnAtan2(float x) {
    return Atan2(OtherArgument(std::bit_cast<uint32_t>(x)), x);
}
float LibraryAtan2(float x) {
    return std::atan2(OtherArgument(std::bit_cast<uint32_t>(x)), x);
}

const Function kFunctions[] = {
    {"tan", Tan, LibraryTan},    {"asin", Asin, LibraryAsin},    {"acos", Acos, LibraryAcos},
    {"atan", Atan, LibraryAtan}, {"expm1", Expm1, LibraryExpm1}, {"atan2", OwnAtan2, LibraryAtan2},
};

/// How many representable floats lie between the two, with every NaN alike.
int64_t UnitsApart(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) ? 0 : INT64_MAX;
    }
    const auto ordered = [](float f) {
        const auto bits = static_cast<int64_t>(std::bit_cast<int32_t>(f));
        return bits < 0 ? INT32_MIN - bits : bits;
    };
    return std::llabs(ordered(a) - ordered(b));
}

// amd64's C library is what these follow, so there they must agree with it exactly; elsewhere the library itself
// is off by a unit now and then.
TEST(PortableMath, AgreesWithTheAmd64LibraryAcrossAllKindsOfFloat) {
#if defined(__x86_64__)
    constexpr int64_t kAllowed = 0;
#else
    constexpr int64_t kAllowed = 1;
#endif
    for (const Function& function : kFunctions) {
        int64_t worst = 0;
        uint32_t worstBits = 0;
        // A prime stride visits every exponent, both signs, infinities and NaNs among them.
        for (uint64_t bits = 0; bits < (1ULL << 32); bits += 4099) {
            const float x = std::bit_cast<float>(static_cast<uint32_t>(bits));
            const int64_t apart = UnitsApart(function.own(x), function.library(x));
            if (apart > worst) {
                worst = apart;
                worstBits = static_cast<uint32_t>(bits);
            }
        }
        EXPECT_LE(worst, kAllowed) << function.name << " of the float with bits " << std::hex << worstBits;
    }
}

// Inputs at which a fused multiply-add, or one operation out of order, changes the result.
TEST(PortableMath, GivesTheSameBitsOnEveryArchitecture) {
    struct Case {
        Unary function;
        uint32_t x;
        uint32_t result;
    };
    const Case cases[] = {
        {Tan, 0x3dc35424, 0x3dc3ec51},   {Tan, 0xbdc35424, 0xbdc3ec51},  {Asin, 0x3db3a133, 0x3db3dc5e},
        {Asin, 0xbdb3a133, 0xbdb3dc5e},  {Acos, 0xbe3bbab3, 0x3fe0a95d}, {Acos, 0xbe560fa2, 0x3fe404b5},
        {Atan, 0x3d7c66da, 0x3d7c1541},  {Atan, 0xbd7c66da, 0xbd7c1541}, {Expm1, 0xbddab886, 0xbdcf7242},
        {Expm1, 0x3de94b41, 0x3df719d0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(std::bit_cast<uint32_t>(test.function(std::bit_cast<float>(test.x))), test.result)
            << std::hex << test.x;
    }
    EXPECT_EQ(std::bit_cast<uint32_t>(Atan2(std::bit_cast<float>(0x3f653ae4U), std::bit_cast<float>(0x3ea37e24U))),
              0x3f9d370eU);
    EXPECT_EQ(std::bit_cast<uint32_t>(Atan2(std::bit_cast<float>(0x3f653ae4U), std::bit_cast<float>(0xbea37e24U))),
              0x3ff4e8a7U);
}

TEST(PortableMath, EdgesOfTheDomain) {
    EXPECT_TRUE(std::isnan(Asin(1.5F)));
    EXPECT_TRUE(std::isnan(Acos(-1.5F)));
    EXPECT_TRUE(std::isnan(Tan(INFINITY)));
    EXPECT_EQ(Acos(1), 0);
    EXPECT_FLOAT_EQ(Acos(-1), 3.14159265F);
    EXPECT_FLOAT_EQ(Atan(INFINITY), 1.57079633F);
    EXPECT_EQ(Expm1(-INFINITY), -1);
    EXPECT_EQ(Expm1(100), INFINITY);
    EXPECT_FLOAT_EQ(Atan2(0, -1), 3.14159265F);
    EXPECT_FLOAT_EQ(Atan2(-INFINITY, -INFINITY), -3 * 0.785398163F);
    EXPECT_TRUE(std::signbit(Atan2(-0.0F, 1)));
}

}  // namespace
}  // namespace engine
