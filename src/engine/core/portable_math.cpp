#include "engine/core/portable_math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// The polynomials and the argument reductions are the classic freely distributable ones (Sun Microsystems' fdlibm,
// with Stephen L. Moshier's single-precision asin), which is what glibc computes on amd64. Each operation and its
// order matter: rearranging one changes the last bit.
namespace engine {
namespace {

int32_t Bits(float x) {
    return std::bit_cast<int32_t>(x);
}

float FromBits(int32_t bits) {
    return std::bit_cast<float>(bits);
}

/// Clears the low 12 bits, leaving a head whose square is exact.
float Head(float x) {
    return FromBits(Bits(x) & static_cast<int32_t>(0xfffff000));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// tan ------------------------------------------------------------------------------------------------------------

constexpr double kTwoOverPiScaled = 0x1.45F306DC9C883p+23;  // 2/pi * 2^24, so the quadrant lands in bits 24..31
constexpr double kHalfPi = 0x1.921FB54442D18p0;
constexpr double kPiOver2To62 = 0x1.921FB54442D18p-62;
// 4/pi to 192 bits, at every byte offset.
constexpr uint32_t kFourOverPi[24] = {
    0xa2,       0xa2f9,     0xa2f983,   0xa2f9836e, 0xf9836e4e, 0x836e4e44, 0x6e4e4415, 0x4e441529,
    0x441529fc, 0x1529fc27, 0x29fc2757, 0xfc2757d1, 0x2757d1f5, 0x57d1f534, 0xd1f534dd, 0xf534ddc0,
    0x34ddc0db, 0xddc0db62, 0xc0db6295, 0xdb629599, 0x6295993c, 0x95993c43, 0x993c4390, 0x3c439041,
};

/// x modulo pi/2 for |x| < 120, with one multiply and subtract in double.
double ReduceSmall(double x, int& quadrant) {
    const double scaled = x * kTwoOverPiScaled;
    quadrant = (static_cast<int32_t>(scaled) + 0x800000) >> 24;
    return x - quadrant * kHalfPi;
}

/// x modulo pi/2 for large x, exactly in fixed point against the long 4/pi; the sign is left to the caller.
double ReduceLarge(uint32_t bits, int& quadrant) {
    const uint32_t* table = &kFourOverPi[(bits >> 26) & 15];
    const uint32_t shift = (bits >> 23) & 7;
    uint32_t mantissa = (bits & 0xffffff) | 0x800000;
    mantissa <<= shift;
    uint64_t result = static_cast<uint32_t>(mantissa * table[0]);
    const uint64_t middle = static_cast<uint64_t>(mantissa) * table[4];
    const uint64_t low = static_cast<uint64_t>(mantissa) * table[8];
    result = (low >> 32) | (result << 32);
    result += middle;
    const uint64_t n = (result + (1ULL << 61)) >> 62;
    result -= n << 62;
    quadrant = static_cast<int>(n);
    return static_cast<double>(static_cast<int64_t>(result)) * kPiOver2To62;
}

constexpr float kTanT[] = {
    3.3333334327e-01F, 1.3333334029e-01F,  5.3968254477e-02F, 2.1869488060e-02F, 8.8632395491e-03F,
    3.5920790397e-03F, 1.4562094584e-03F,  5.8804126456e-04F, 2.4646313977e-04F, 7.8179444245e-05F,
    7.1407252108e-05F, -1.8558637748e-05F, 2.5907305826e-05F,
};

/// tan(x + y) for |x + y| <= pi/4, or -1/tan(x + y) when `sign` is -1.
float TanKernel(float x, float y, int sign) {
    constexpr float kQuarterPi = 7.8539812565e-01F;
    constexpr float kQuarterPiLow = 3.7748947079e-08F;
    const int32_t hx = Bits(x);
    const int32_t ix = hx & 0x7fffffff;
    if (ix < 0x39000000 && static_cast<int>(x) == 0) {  // |x| < 2^-13
        if ((ix | (sign + 1)) == 0) {
            return 1 / std::fabs(x);
        }
        return sign == 1 ? x : -1 / x;
    }
    const bool large = ix >= 0x3f2ca140;  // |x| >= 0.6744
    if (large) {
        if (hx < 0) {
            x = -x;
            y = -y;
        }
        const float z = kQuarterPi - x;
        const float w = kQuarterPiLow - y;
        x = z + w;
        y = 0;
        if (std::fabs(x) < 0x1p-13F) {
            return static_cast<float>(1 - ((hx >> 30) & 2)) * static_cast<float>(sign) *
                   (1.0F - 2 * static_cast<float>(sign) * x);
        }
    }
    const float z = x * x;
    float w = z * z;
    const auto* t = kTanT;
    float r = t[1] + w * (t[3] + w * (t[5] + w * (t[7] + w * (t[9] + w * t[11]))));
    float v = z * (t[2] + w * (t[4] + w * (t[6] + w * (t[8] + w * (t[10] + w * t[12])))));
    float s = z * x;
    r = y + z * (s * (r + v) + y);
    r += t[0] * s;
    w = x + r;
    if (large) {
        v = static_cast<float>(sign);
        return static_cast<float>(1 - ((hx >> 30) & 2)) * (v - 2.0F * (x - (w * w / (w + v) - r)));
    }
    if (sign == 1) {
        return w;
    }
    // -1/(x + r), accurately.
    const float head = Head(w);
    v = r - (head - x);
    const float a = -1.0F / w;
    const float aHead = Head(a);
    s = 1.0F + aHead * head;
    return aHead + a * (s + aHead * v);
}

// asin and acos --------------------------------------------------------------------------------------------------

float AsinPolynomial(float t) {
    constexpr float p0 = 1.666675248e-1F, p1 = 7.495297643e-2F, p2 = 4.547037598e-2F, p3 = 2.417951451e-2F,
                    p4 = 4.216630880e-2F;
    return t * (p0 + t * (p1 + t * (p2 + t * (p3 + t * p4))));
}

/// The rational approximation of (acos(1 - 2z) - 2 sqrt(z)) / (2 sqrt(z)) for 0 <= z <= 0.5.
float AcosRatio(float z) {
    constexpr float pS0 = 1.6666667163e-01F, pS1 = -3.2556581497e-01F, pS2 = 2.0121252537e-01F,
                    pS3 = -4.0055535734e-02F, pS4 = 7.9153501429e-04F, pS5 = 3.4793309169e-05F;
    constexpr float qS1 = -2.4033949375e+00F, qS2 = 2.0209457874e+00F, qS3 = -6.8828397989e-01F,
                    qS4 = 7.7038154006e-02F;
    const float p = z * (pS0 + z * (pS1 + z * (pS2 + z * (pS3 + z * (pS4 + z * pS5)))));
    const float q = 1.0F + z * (qS1 + z * (qS2 + z * (qS3 + z * qS4)));
    return p / q;
}

// atan -----------------------------------------------------------------------------------------------------------

constexpr float kAtanHigh[] = {4.6364760399e-01F, 7.8539812565e-01F, 9.8279368877e-01F, 1.5707962513e+00F};
constexpr float kAtanLow[] = {5.0121582440e-09F, 3.7748947079e-08F, 3.4473217170e-08F, 7.5497894159e-08F};
constexpr float kAtanT[] = {
    3.3333334327e-01F, -2.0000000298e-01F, 1.4285714924e-01F, -1.1111110449e-01F, 9.0908870101e-02F, -7.6918758452e-02F,
    6.6610731184e-02F, -5.8335702866e-02F, 4.9768779427e-02F, -3.6531571299e-02F, 1.6285819933e-02F,
};

/// Which of atan(0.5), atan(1), atan(1.5) and atan(inf) |x| is reduced against, with x replaced by the rest;
/// -1 when it needs no reduction.
int ReduceAtan(float& x, int32_t ix) {
    if (ix < 0x3ee00000) {  // |x| < 0.4375
        return -1;
    }
    x = std::fabs(x);
    if (ix < 0x3f300000) {  // below 11/16
        x = (2.0F * x - 1.0F) / (2.0F + x);
        return 0;
    }
    if (ix < 0x3f980000) {  // below 19/16
        x = (x - 1.0F) / (x + 1.0F);
        return 1;
    }
    if (ix < 0x401c0000) {  // below 2.4375
        x = (x - 1.5F) / (1.0F + 1.5F * x);
        return 2;
    }
    x = -1.0F / x;
    return 3;
}

// expm1 ----------------------------------------------------------------------------------------------------------

/// 2^k * y, by adding k to the exponent.
float Scale(float y, int32_t k) {
    return FromBits(Bits(y) + static_cast<int32_t>(static_cast<uint32_t>(k) << 23));
}

/// Puts the reduced x back together with its error term c and e^x's correction e, for k times ln 2 taken off.
float Expm1Rebuild(float x, float c, float e, float hxs, int32_t k) {
    e = x * (e - c) - c;
    e -= hxs;
    if (k == -1) {
        return 0.5F * (x - e) - 0.5F;
    }
    if (k == 1) {
        return x < -0.25F ? -2.0F * (e - (x + 0.5F)) : 1.0F + 2.0F * (x - e);
    }
    if (k <= -2 || k > 56) {  // exp(x) - 1 is close enough
        return Scale(1.0F - (e - x), k) - 1.0F;
    }
    if (k < 23) {
        const float t = FromBits(0x3f800000 - (0x1000000 >> k));  // 1 - 2^-k
        return Scale(t - (e - x), k);
    }
    const float t = FromBits((0x7f - k) << 23);  // 2^-k
    float y = x - (e + t);
    y += 1.0F;
    return Scale(y, k);
}

}  // namespace

float Tan(float x) {
    const int32_t ix = Bits(x) & 0x7fffffff;
    if (ix <= 0x3f490fda) {  // |x| <= pi/4
        return TanKernel(x, 0, 1);
    }
    if (ix >= 0x7f800000) {
        return kNaN;
    }
    int quadrant = 0;
    double rest = 0;
    if (((Bits(x) >> 20) & 0x7ff) < ((Bits(120.0F) >> 20) & 0x7ff)) {
        rest = ReduceSmall(x, quadrant);
    } else {
        rest = ReduceLarge(static_cast<uint32_t>(Bits(x)), quadrant);
        rest = Bits(x) < 0 ? -rest : rest;
    }
    const auto head = static_cast<float>(rest);
    const auto tail = static_cast<float>(rest - head);
    return TanKernel(head, tail, 1 - ((quadrant & 1) << 1));
}

float Asin(float x) {
    constexpr float kHalfPiHigh = 1.57079637050628662109375F;
    constexpr float kHalfPiLow = -4.37113900018624283e-8F;
    constexpr float kQuarterPiHigh = 0.785398185253143310546875F;
    const int32_t hx = Bits(x);
    const int32_t ix = hx & 0x7fffffff;
    if (ix == 0x3f800000) {
        return x * kHalfPiHigh + x * kHalfPiLow;
    }
    if (ix > 0x3f800000) {
        return kNaN;
    }
    if (ix < 0x3f000000) {  // |x| < 0.5
        if (ix < 0x32000000) {
            return x;
        }
        return x + x * AsinPolynomial(x * x);
    }
    const float w = 1.0F - std::fabs(x);
    float t = w * 0.5F;
    float p = AsinPolynomial(t);
    const float s = std::sqrt(t);
    if (ix >= 0x3F79999A) {  // |x| > 0.975
        t = kHalfPiHigh - (2.0F * (s + s * p) - kHalfPiLow);
    } else {
        const float head = Head(s);
        const float c = (t - head * head) / (s + head);
        p = 2.0F * s * p - (kHalfPiLow - 2.0F * c);
        const float q = kQuarterPiHigh - 2.0F * head;
        t = kQuarterPiHigh - (p - q);
    }
    return hx > 0 ? t : -t;
}

float Acos(float x) {
    constexpr float kPi = 3.1415925026e+00F;
    constexpr float kHalfPiHigh = 1.5707962513e+00F;
    constexpr float kHalfPiLow = 7.5497894159e-08F;
    const int32_t hx = Bits(x);
    const int32_t ix = hx & 0x7fffffff;
    if (ix == 0x3f800000) {
        return hx > 0 ? 0.0F : kPi + 2.0F * kHalfPiLow;
    }
    if (ix > 0x3f800000) {
        return kNaN;
    }
    if (ix < 0x3f000000) {  // |x| < 0.5
        if (ix <= 0x32800000) {
            return kHalfPiHigh + kHalfPiLow;
        }
        const float r = AcosRatio(x * x);
        return kHalfPiHigh - (x - (kHalfPiLow - x * r));
    }
    if (hx < 0) {
        const float z = (1.0F + x) * 0.5F;
        const float s = std::sqrt(z);
        const float w = AcosRatio(z) * s - kHalfPiLow;
        return kPi - 2.0F * (s + w);
    }
    const float z = (1.0F - x) * 0.5F;
    const float s = std::sqrt(z);
    const float head = Head(s);
    const float c = (z - head * head) / (s + head);
    const float w = AcosRatio(z) * s + c;
    return 2.0F * (head + w);
}

float Atan(float x) {
    const int32_t hx = Bits(x);
    const int32_t ix = hx & 0x7fffffff;
    if (ix >= 0x4c000000) {  // |x| >= 2^25
        if (ix > 0x7f800000) {
            return x + x;
        }
        return hx > 0 ? kAtanHigh[3] + kAtanLow[3] : -kAtanHigh[3] - kAtanLow[3];
    }
    if (ix < 0x31000000) {  // |x| < 2^-29
        return x;
    }
    const int id = ReduceAtan(x, ix);
    const float z = x * x;
    const float w = z * z;
    const auto* t = kAtanT;
    const float s1 = z * (t[0] + w * (t[2] + w * (t[4] + w * (t[6] + w * (t[8] + w * t[10])))));
    const float s2 = w * (t[1] + w * (t[3] + w * (t[5] + w * (t[7] + w * t[9]))));
    if (id < 0) {
        return x - x * (s1 + s2);
    }
    const float result = kAtanHigh[id] - ((x * (s1 + s2) - kAtanLow[id]) - x);
    return hx < 0 ? -result : result;
}

float Atan2(float y, float x) {
    constexpr float kTiny = 1.0e-30F;
    constexpr float kQuarterPi = 7.8539818525e-01F;
    constexpr float kHalfPi = 1.5707963705e+00F;
    constexpr float kPi = 3.1415927410e+00F;
    constexpr float kPiLow = -8.7422776573e-08F;
    const int32_t hx = Bits(x);
    const int32_t ix = hx & 0x7fffffff;
    const int32_t hy = Bits(y);
    const int32_t iy = hy & 0x7fffffff;
    if (ix > 0x7f800000 || iy > 0x7f800000) {
        return x + y;
    }
    if (hx == 0x3f800000) {
        return Atan(y);
    }
    const int quadrant = ((hy >> 31) & 1) | ((hx >> 30) & 2);  // 2 * sign(x) + sign(y)
    const float signedPi = (quadrant & 1) != 0 ? -kPi - kTiny : kPi + kTiny;
    if (iy == 0) {
        return quadrant < 2 ? y : signedPi;
    }
    if (ix == 0) {
        return hy < 0 ? -kHalfPi - kTiny : kHalfPi + kTiny;
    }
    if (ix == 0x7f800000) {
        if (iy == 0x7f800000) {
            const float angle = quadrant < 2 ? kQuarterPi + kTiny : 3.0F * kQuarterPi + kTiny;
            return (quadrant & 1) != 0 ? -angle : angle;
        }
        return quadrant < 2 ? ((quadrant & 1) != 0 ? -0.0F : 0.0F) : signedPi;
    }
    if (iy == 0x7f800000) {
        return hy < 0 ? -kHalfPi - kTiny : kHalfPi + kTiny;
    }
    const int32_t k = (iy - ix) >> 23;
    float z = 0;
    if (k > 60) {  // |y/x| > 2^60
        z = kHalfPi + 0.5F * kPiLow;
    } else if (hx < 0 && k < -60) {
        z = 0;
    } else {
        z = Atan(std::fabs(y / x));
    }
    switch (quadrant) {
        case 0:
            return z;
        case 1:
            return -z;
        case 2:
            return kPi - (z - kPiLow);
        default:
            return (z - kPiLow) - kPi;
    }
}

float Expm1(float x) {
    constexpr float kHuge = 1.0e+30F;
    constexpr float kOverflow = 8.8721679688e+01F;
    constexpr float kLn2High = 6.9313812256e-01F;
    constexpr float kLn2Low = 9.0580006145e-06F;
    constexpr float kInverseLn2 = 1.4426950216e+00F;
    constexpr float Q1 = -3.3333335072e-02F, Q2 = 1.5873016091e-03F, Q3 = -7.9365076090e-05F, Q4 = 4.0082177293e-06F,
                    Q5 = -2.0109921195e-07F;
    const int32_t bits = Bits(x);
    const bool negative = bits < 0;
    const int32_t hx = bits & 0x7fffffff;
    if (hx >= 0x4195b844) {  // |x| >= 27 ln 2
        if (hx > 0x7f800000) {
            return x + x;
        }
        if (hx == 0x7f800000) {
            return negative ? -1.0F : x;
        }
        if (hx >= 0x42b17218 && x > kOverflow) {
            return std::numeric_limits<float>::infinity();
        }
        if (negative) {
            return 1.0e-30F - 1.0F;
        }
    }
    int32_t k = 0;
    float c = 0;
    if (hx > 0x3eb17218) {  // |x| > ln 2 / 2
        float high = 0;
        float low = 0;
        if (hx < 0x3F851592) {  // and |x| < 1.5 ln 2
            high = negative ? x + kLn2High : x - kLn2High;
            low = negative ? -kLn2Low : kLn2Low;
            k = negative ? -1 : 1;
        } else {
            k = static_cast<int32_t>(kInverseLn2 * x + (negative ? -0.5F : 0.5F));
            const auto t = static_cast<float>(k);
            high = x - t * kLn2High;  // exact here
            low = t * kLn2Low;
        }
        x = high - low;
        c = (high - x) - low;
    } else if (hx < 0x33000000) {  // |x| < 2^-25
        const float t = kHuge + x;
        return x - (t - (kHuge + x));
    }
    const float hfx = 0.5F * x;
    const float hxs = x * hfx;
    const float r1 = 1.0F + hxs * (Q1 + hxs * (Q2 + hxs * (Q3 + hxs * (Q4 + hxs * Q5))));
    const float t = 3.0F - r1 * hfx;
    const float e = hxs * ((r1 - t) / (6.0F - x * t));
    if (k == 0) {
        return x - (x * e - hxs);
    }
    return Expm1Rebuild(x, c, e, hxs, k);
}

}  // namespace engine
