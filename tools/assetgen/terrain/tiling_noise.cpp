/*
 * Computes noise that tiles over the unit square by hashing lattice corners into gradients. The
 * layered forms add octaves with doubled wave counts, which stay whole numbers, so the sum tiles
 * too.
 */
#include "assetgen/terrain/tiling_noise.h"

namespace assetgen::terrain {
namespace {

/// Keeps the lattices of successive octaves from lining up.
const Vec2 kOctaveShift{0.137F, 0.291F};

}  // namespace

float TilingNoise::Smooth(Vec2 place, int waves) const {
    const Vec2 scaled = glm::fract(place) * static_cast<float>(waves);
    // Rounding can bring the product up to `waves` itself, which would be a cell past the last.
    const glm::ivec2 cell = glm::min(glm::ivec2(scaled), waves - 1);
    const Vec2 offset = scaled - Vec2(cell);
    const auto corner = [&](int x, int y) {
        // The last cell borrows the corners of the first: with 4 waves, column 4 hashes as column
        // 0, so opposite edges match.
        const std::uint32_t hash = Hash(cell.x + x == waves ? 0 : cell.x + x, cell.y + y == waves ? 0 : cell.y + y);
        const Vec2 gradient = Vec2(hash & 0xFFFFU, hash >> 16U) / 32768.0F - 1.0F;
        return glm::dot(gradient, offset - Vec2(x, y));
    };
    const Vec2 t = offset * offset * offset * (offset * (offset * 6.0F - 15.0F) + 10.0F);
    return 1.8F * glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
}

float TilingNoise::Fractal(Vec2 place, int waves, int octaves) const {
    float sum = 0;
    float amplitude = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        place += kOctaveShift;
        sum += amplitude * Smooth(place, waves << octave);
        amplitude *= 0.5F;
    }
    return sum;
}

float TilingNoise::Ridges(Vec2 place, int waves, int octaves) const {
    float sum = 0;
    float amplitude = 0.6F;
    for (int octave = 0; octave < octaves; ++octave) {
        place += kOctaveShift;
        const float crest = engine::Clamp01(1 - 1.2F * std::abs(Smooth(place, waves << octave)));
        sum += amplitude * crest * crest;
        // The next octave keeps 0.55 of the amplitude on a crest but only 0.3 in a valley, so
        // detail gathers on the ridges.
        amplitude *= 0.3F + 0.25F * crest;
    }
    return sum;
}

}  // namespace assetgen::terrain
