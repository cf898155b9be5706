/*
 * Hashes the four lattice corners around a point into gradient directions, dots each with the
 * offset from its corner and blends the four results. It keeps no state, so equal inputs give
 * equal noise, and at whole coordinates the slopes cancel to kMean.
 */
#include "engine/core/noise.h"

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {
namespace {

/// The shake components subtract this as the noise's resting value.
constexpr float kMean = 0.465F;
constexpr float kAmplitude = 0.65F;

float CornerSlope(std::int64_t cellX, std::int64_t cellY, float x, float y) {
    constexpr float kD = 0.70710678F;
    static constexpr std::array<std::array<float, 2>, 8> kGradients{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {kD, kD}, {-kD, kD}, {kD, -kD}, {-kD, -kD}}};
    // The casts wrap modulo 2^32, so cell -1 hashes as 0xFFFFFFFF.
    auto hash = static_cast<std::uint32_t>(cellX) * 0x9E3779B1U ^ static_cast<std::uint32_t>(cellY) * 0x85EBCA77U;
    hash = (hash ^ (hash >> 15U)) * 0x2C1B3C6DU;
    hash = (hash ^ (hash >> 12U)) * 0x297A2D39U;
    const auto& gradient = kGradients[hash >> 29U];
    return gradient[0] * x + gradient[1] * y;
}

// First and second derivatives are zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    // Written negated so that NaN also lands here; the bound keeps the casts below within int64.
    if (!(std::abs(x) < 1e15F && std::abs(y) < 1e15F)) {
        return kMean;
    }
    const auto cellX = static_cast<std::int64_t>(std::floor(x));
    const auto cellY = static_cast<std::int64_t>(std::floor(y));
    x -= std::floor(x);
    y -= std::floor(y);
    const float below = Lerp(CornerSlope(cellX, cellY, x, y), CornerSlope(cellX + 1, cellY, x - 1, y), Fade(x));
    const float above =
        Lerp(CornerSlope(cellX, cellY + 1, x, y - 1), CornerSlope(cellX + 1, cellY + 1, x - 1, y - 1), Fade(x));
    return kMean + kAmplitude * Lerp(below, above, Fade(y));
}

}  // namespace engine
