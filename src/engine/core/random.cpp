/*
 * Advances one global 64-bit state and shapes its mixed output into floats and integers, so
 * results depend on the order of draws as well as the seed.
 */
#include "engine/core/random.h"

namespace engine::Random {
namespace {

std::uint64_t g_state = 0;

/// SplitMix64. The standard distributions are left alone because their results differ between libraries.
std::uint32_t NextBits() {
    std::uint64_t z = g_state += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31U)) >> 32U);
}

}  // namespace

void Seed(std::uint64_t seed) {
    g_state = seed;
}

float Value() {
    // 24 bits fit a float exactly, and the largest gives exactly 1.
    return static_cast<float>(NextBits() >> 8U) / 0xFFFFFF;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Integer(int min, int limit) {
    // Returns without a draw, leaving the sequence where it was.
    if (limit <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    // For 0 and 6, bits of 0x80000000 give 3.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() * count) >> 32U));
}

}  // namespace engine::Random
