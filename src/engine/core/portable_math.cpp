#include "engine/core/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Each function reduces its argument to a short interval around zero, where a polynomial (in the square of the
// reduced argument, or in the argument itself for expm1) carries the rest. The polynomials are fitted for the least
// largest relative error on their interval by tools/fit_portable_math.py, which prints the tables below. Everything
// runs in double, whose 29 bits beyond float's make the reductions and the polynomials' own error (at most 6e-11)
// vanish in the one rounding at the end.
namespace engine {
namespace {

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kTanEighthPi = 0x1.a827999fcef32p-2;

// atan(t) / t in t * t, for |t| <= tan(pi / 8).
constexpr double kAtan[] = {0x1.ffffffffd279ap-1, -0x1.555554877411bp-2, 0x1.99990119634d1p-3, -0x1.247cfbb0f779ep-3,
                            0x1.c43f3e0aea3a9p-4, -0x1.5a836bafb5af5p-4, 0x1.8232c7823cb64p-5};
// asin(s) / s in s * s, for |s| <= 1 / 2.
constexpr double kAsin[] = {0x1.ffffffffdecd4p-1, 0x1.55555658c0756p-3, 0x1.33328d4d9bd8cp-4, 0x1.6ddf13cfed730p-5,
                            0x1.ed07de544ed71p-6, 0x1.94dfc0e3660a0p-6, 0x1.d96b5d859f47ap-8, 0x1.1e52c61cd8ff2p-5};
// tan(h) / h in h * h, for |h| <= pi / 8.
constexpr double kTanHalf[] = {0x1.ffffffffc0c82p-1, 0x1.5555563b556d5p-2, 0x1.111089e722f9dp-3,
                               0x1.ba5577fdacd94p-5, 0x1.60c330cc65d21p-6, 0x1.5ff4e77bf2baap-7};
// (expm1(r) - r) / (r * r) in r, for |r| <= ln(2) / 2.
constexpr double kExpm1[] = {0x1.0000000004975p-1,  0x1.555555673c62ep-3,  0x1.555555316dbdep-5, 0x1.1110c66401784p-7,
                             0x1.6c16fd4b4c713p-10, 0x1.a151246b1a80ap-13, 0x1.a06cd69570898p-16};

/// The sum of coefficients[First + i] z^i for i < Count, by Estrin's scheme: the low half plus a power of z times
/// the high half, down to single coefficients. Its chain of dependent operations is half as long as Horner's rule.
/// powers[j] holds z^(2^j).
template <std::size_t First, std::size_t Count, std::size_t N>
double Estrin(const double (&coefficients)[N], const double (&powers)[3]) {
    if constexpr (Count == 1) {
        return coefficients[First];
    } else {
        constexpr std::size_t kHalf = std::bit_floor(Count - 1);
        return Estrin<First, kHalf>(coefficients, powers) +
               powers[std::countr_zero(kHalf)] * Estrin<First + kHalf, Count - kHalf>(coefficients, powers);
    }
}

template <std::size_t N>
double Polynomial(const double (&coefficients)[N], double z) {
    static_assert(N <= 8, "three powers of z reach eight coefficients");
    const double z2 = z * z;
    const double powers[3] = {z, z2, z2 * z2};
    return Estrin<0, N>(coefficients, powers);
}

/// The integer nearest to v, ties to even, for |v| < 2^51: adding 1.5 * 2^52 leaves no bits below the point.
double Nearest(double v) {
    constexpr double kShift = 0x1.8p52;
    return (v + kShift) - kShift;
}

/// atan(n / d) for 0 <= n <= d, d > 0, with one division. Above tan(pi / 8) it uses
/// atan(a) = pi / 4 + atan((a - 1) / (a + 1)), and (n / d - 1) / (n / d + 1) = (n - d) / (n + d).
double AtanOfRatio(double n, double d) {
    const bool near0 = n <= kTanEighthPi * d;
    const double t = (near0 ? n : n - d) / (near0 ? d : n + d);
    return (near0 ? 0 : kQuarterPi) + t * Polynomial(kAtan, t * t);
}

/// asin(a) for 0 <= a <= 1. Above 1 / 2 it uses asin(a) = pi / 2 - 2 asin(sqrt((1 - a) / 2)), whose argument
/// falls back under 1 / 2, so one polynomial serves both.
double AsinOfMagnitude(double a) {
    const bool near0 = a <= 0.5;
    const double z = near0 ? a * a : (1 - a) * 0.5;
    const double s = near0 ? a : std::sqrt(z);
    const double angle = s * Polynomial(kAsin, z);
    return near0 ? angle : kHalfPi - 2 * angle;
}

/// An argument of the tangent less a whole number k of quarter turns (pi / 2): |r| <= pi / 4 or a hair more.
struct Reduced {
    double r;
    bool odd;  ///< k is odd, so tan(x) = -1 / tan(r).
};

/// For |x| < 2^24: pi / 2 in three parts of 29, 29 and 53 bits. With fewer than 2^24 quarter turns to take off,
/// k times either of the first two parts is exact, and so is the first subtraction.
Reduced ReduceModerate(double x) {
    constexpr double kPart1 = 0x1.921fb54p+0;
    constexpr double kPart2 = 0x1.10b4612p-30;
    constexpr double kPart3 = -0x1.676733ae8fe48p-60;
    constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
    const double k = Nearest(x * kTwoOverPi);
    const double r = ((x - k * kPart1) - k * kPart2) - k * kPart3;
    return {r, (static_cast<int64_t>(k) & 1) != 0};
}

/// For 2^24 <= x < 2^128, exactly in integers: x = m * 2^e with a 24-bit m and e >= 1, and x * 2 / pi modulo 2
/// depends only on the bits of 2 / pi from the e-th on, as the earlier ones give even integers. 128 of them,
/// times m, leave the fraction with far more bits than the closest any float comes to a multiple of pi / 2.
Reduced ReduceHuge(float x) {
    // The first 256 bits of 2 / pi's fraction, the most significant first.
    constexpr uint32_t kTwoOverPiBits[] = {0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0,
                                           0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561};
    const auto bits = std::bit_cast<uint32_t>(x);
    const uint64_t mantissa = (bits & 0x7fffffU) | 0x800000U;
    const int first = static_cast<int>(bits >> 23) - 150 - 1;  // e - 1, where the window starts
    const int word = first / 32;
    const int shift = first % 32;
    // The 128-bit window times the mantissa, modulo 2^128, in 32-bit limbs from the least significant.
    uint32_t product[4] = {};
    uint64_t carry = 0;
    for (int limb = 3; limb >= 0; --limb) {
        const uint64_t pair = (uint64_t{kTwoOverPiBits[word + limb]} << 32) | kTwoOverPiBits[word + limb + 1];
        const auto window = static_cast<uint32_t>(pair >> (32 - shift));
        const uint64_t partial = mantissa * window + carry;
        product[limb] = static_cast<uint32_t>(partial);
        carry = partial >> 32;
    }
    // The top bit counts quarter turns modulo 2 and the rest is the fraction; rounding to the nearest quarter turn
    // leaves a fraction in [-1/2, 1/2).
    const uint64_t high = ((uint64_t{product[0]} << 32) | product[1]) + (uint64_t{1} << 62);
    const uint64_t low = (uint64_t{product[2]} << 32) | product[3];
    const int64_t fraction = static_cast<int64_t>(high & ~(uint64_t{1} << 63)) - (int64_t{1} << 62);
    const double turns = static_cast<double>(fraction) * 0x1p-63 + static_cast<double>(low) * 0x1p-127;
    return {turns * kHalfPi, (high >> 63) != 0};
}

/// asin(x) for |x| <= 1, and NaN beyond.
double AsinOrNan(float x) {
    const double v = x;
    const double a = std::fabs(v);
    return a <= 1 ? std::copysign(AsinOfMagnitude(a), v) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

float Tan(float x) {
    const float magnitude = std::fabs(x);
    if (!(magnitude < std::numeric_limits<float>::infinity())) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Near zero the argument stands as it is, which also keeps the sign of -0.
    Reduced reduced{x, false};
    if (magnitude >= 0x1p24F) {
        // The tangent is odd, so the reduction works on the magnitude.
        reduced = ReduceHuge(magnitude);
        reduced.r = x < 0 ? -reduced.r : reduced.r;
    } else if (magnitude > 0.785F) {
        reduced = ReduceModerate(x);
    }
    // tan(r) = 2u / (1 - u^2) with u = tan(r / 2), whose series converges much faster than tan(r)'s.
    const double h = reduced.r * 0.5;
    const double u = h * Polynomial(kTanHalf, h * h);
    const double twice = u + u;
    const double complement = 1 - u * u;
    return static_cast<float>(reduced.odd ? -complement / twice : twice / complement);
}

float Asin(float x) {
    return static_cast<float>(AsinOrNan(x));
}

// Near 1 the subtraction cancels, but even the smallest acos of a float, about 2^-11.5, keeps 40 bits in double.
float Acos(float x) {
    return static_cast<float>(kHalfPi - AsinOrNan(x));
}

float Atan(float x) {
    if (std::isnan(x)) {
        return x;
    }
    const double a = std::fabs(static_cast<double>(x));
    const double angle = a <= 1 ? AtanOfRatio(a, 1) : kHalfPi - AtanOfRatio(1, a);
    return static_cast<float>(std::copysign(angle, static_cast<double>(x)));
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) {
        return x + y;
    }
    const double ax = std::fabs(static_cast<double>(x));
    const double ay = std::fabs(static_cast<double>(y));
    // The angle from the nearer axis, in [0, pi / 4]; a zero y, or two infinities, have no ratio to take.
    double angle = 0;
    if (ay == 0) {
        angle = 0;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        angle = kQuarterPi;
    } else if (ay > ax) {
        angle = kHalfPi - AtanOfRatio(ax, ay);
    } else {
        angle = AtanOfRatio(ay, ax);
    }
    // A negative x, -0 included, looks back across the y axis.
    if (std::signbit(x)) {
        angle = kPi - angle;
    }
    return static_cast<float>(std::copysign(angle, static_cast<double>(y)));
}

float Expm1(float x) {
    // Above this, e^x - 1 rounds past the largest float; below the other, e^x is under half a unit of 1.
    constexpr float kOverflow = 0x1.62e42ep6F;
    constexpr float kSaturation = -0x1.2p4F;
    if (std::isnan(x)) {
        return x;
    }
    if (x > kOverflow) {
        return std::numeric_limits<float>::infinity();
    }
    if (x < kSaturation) {
        return -1;
    }
    // x = k ln 2 + r: e^x - 1 = 2^k (e^r - 1) + (2^k - 1). ln 2's first part has 32 bits, so k times it is exact,
    // and so is the subtraction, as x lies near k ln 2.
    constexpr double kLn2High = 0x1.62e42ffp-1;
    constexpr double kLn2Low = -0x1.718432a1b0e26p-35;
    constexpr double kOneOverLn2 = 0x1.71547652b82fep+0;
    const double v = x;
    // Near zero the argument stands as it is, which also keeps the sign of -0.
    const double k = std::fabs(x) < 0.34F ? 0 : Nearest(v * kOneOverLn2);
    const double r = k == 0 ? v : (v - k * kLn2High) - k * kLn2Low;
    // r (1 + r p) keeps the sign of -0 and the full precision of the smallest r.
    const double reduced = r * (1 + r * Polynomial(kExpm1, r));
    if (k == 0) {
        return static_cast<float>(reduced);
    }
    const double scale = std::bit_cast<double>(static_cast<uint64_t>(static_cast<int64_t>(k) + 1023) << 52);
    return static_cast<float>(scale * reduced + (scale - 1));
}

}  // namespace engine
