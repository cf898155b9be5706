#pragma once

#include <cstdint>

#include "assetgen/terrain/field.h"

namespace assetgen::terrain {

/// Gradient noise that repeats over the unit square. `waves` is how many features fit across it.
class TilingNoise {
public:
    explicit TilingNoise(int seed) : m_seed(static_cast<std::uint32_t>(seed)) {}

    /// Noise that is unrelated to this one.
    TilingNoise operator[](int layer) const { return TilingNoise(static_cast<int>(Hash(layer, -1))); }

    /// A number in 0..1 that belongs to a pair of whole numbers.
    float Chance(int x, int y) const { return static_cast<float>(Hash(x, y) >> 8U) / (1U << 24U); }

    /// In about -1..1.
    float Smooth(Vec2 place, int waves) const;

    /// In about -1..1, with ever finer and fainter octaves.
    float Fractal(Vec2 place, int waves, int octaves) const;

    /// In about 0..1: sharp crests, rough near the top and smooth in the valleys.
    float Ridges(Vec2 place, int waves, int octaves) const;

    /// An offset of up to about 1 each way, for bending other shapes.
    Vec2 Swirl(Vec2 place, int waves, int octaves) const {
        return {Fractal(place, waves, octaves), (*this)[0].Fractal(place, waves, octaves)};
    }

private:
    std::uint32_t Hash(int x, int y) const {
        std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1U + static_cast<std::uint32_t>(y) * 0x85EBCA77U;
        hash ^= m_seed * 0xC2B2AE3DU;
        hash = (hash ^ (hash >> 15U)) * 0x2C1B3C6DU;
        hash = (hash ^ (hash >> 12U)) * 0x297A2D39U;
        return hash ^ (hash >> 15U);
    }

    std::uint32_t m_seed;
};

}  // namespace assetgen::terrain
