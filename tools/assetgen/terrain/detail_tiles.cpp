#include "assetgen/terrain/detail_tiles.h"

#include <array>

namespace assetgen::terrain {
namespace {

using engine::Color;
using engine::Lerp;

/// `paint(x, y, place)` gives each pixel, with y counted upwards and `place` in the unit square.
template <class Paint>
Image Painted(int side, Paint paint) {
    Image image(side, side);
    ForEachRow(side, [&](int y) {
        for (int x = 0; x < side; ++x) {
            image.At(x, side - 1 - y) = paint(x, y, Vec2(x, y) / static_cast<float>(side));
        }
    });
    return image;
}

Color Opaque(Vec3 color) {
    return {color.r, color.g, color.b};
}

/// Scales each channel to a mean of one half, so that the tile fades to nothing in the distance.
Image Balanced(Image image) {
    Vec3 sum;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += Vec3(image.At(x, y).vector());
        }
    }
    const Color gain = Opaque(0.5F * static_cast<float>(image.width() * image.height()) / sum);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.At(x, y) = image.At(x, y) * gain;
        }
    }
    return image;
}

/// Lays a ball into a field of heights, and calls `onTop(x, y)` wherever it is the highest thing so far.
template <class OnTop>
void AddBall(Field& heights, Vec3 centre, float radius, OnTop onTop) {
    for (int y = static_cast<int>(centre.y - radius) - 1; y <= static_cast<int>(centre.y + radius) + 1; ++y) {
        for (int x = static_cast<int>(centre.x - radius) - 1; x <= static_cast<int>(centre.x + radius) + 1; ++x) {
            const float squared = radius * radius - engine::SqrLength(Vec3(x, y, centre.z) - centre);
            if (squared > 0 && centre.z + std::sqrt(squared) > heights.At(x, y)) {
                heights.At(x, y) = centre.z + std::sqrt(squared);
                onTop(x, y);
            }
        }
    }
}

struct Plot {
    glm::ivec2 index;
    float margin;  ///< The distance to its nearest edge, in plots.
};

/// The plot under `place`, among `rows` strips that are each cut up in a way of their own.
Plot FindPlot(const TilingNoise& noise, Vec2 place, int rows) {
    const float across = engine::Repeat(place.y, 1) * static_cast<float>(rows);
    const int row = static_cast<int>(across) % rows;
    const float stretch = Lerp(0.7F, 1.8F, noise.Chance(row, -2));
    const float columns = std::floor(static_cast<float>(rows) * stretch);
    const float along = engine::Repeat(place.x + noise.Chance(row, -3), 1) * columns;
    const Vec2 margin = 0.5F - glm::abs(glm::fract(Vec2(along, across)) - 0.5F);
    return {{static_cast<int>(along), row}, std::min(margin.x / stretch, margin.y)};
}

}  // namespace

Image CanopyTile(const TilingNoise& noise, Vec3 toSun) {
    constexpr int kSide = 512;
    constexpr int kTrees = 7000;
    Field heights(kSide);
    Field hues(kSide);
    for (int tree = 0; tree < kTrees; ++tree) {
        const Vec2 place{noise.Chance(tree, 0), noise.Chance(tree, 1)};
        const float age = std::pow(noise.Chance(tree, 2), 4.0F);
        const float trunk = 6 + 7 * age + 5 * noise.Smooth(place, 12);
        AddBall(heights, {place * float{kSide}, trunk}, Lerp(3.5F, 9.0F, age),
                [&](int x, int y) { hues.At(x, y) = noise.Chance(tree, 3); });
    }
    const Field mean = heights.Blurred(7);
    const glm::ivec2 sunward(Vec2(toSun.x, toSun.z) * 6.0F);
    return Balanced(Painted(kSide, [&](int x, int y, Vec2 place) {
        const float shade = Ramp(6, 1, heights.At(x + sunward.x, y + sunward.y) - heights.At(x, y));
        const float sun = std::max(0.0F, glm::dot(heights.Normal(x, y, 1), toSun)) * shade;
        const float light = 0.45F + 0.55F * sun + 0.35F * Ramp(-6, 5, heights.At(x, y) - mean.At(x, y));
        const Vec3 hue = Lerp(Vec3(0.85F, 0.95F, 1), Vec3(1.3F, 1.15F, 0.9F), hues.At(x, y) * hues.At(x, y));
        return Opaque(hue * light * (1 + 0.2F * noise[1].Smooth(place, 200)));
    }));
}

Image PaddyTile(const TilingNoise& noise) {
    const std::array<Vec3, 8> crops{{{0.9F, 1, 0.85F},
                                     {1, 1.08F, 0.85F},
                                     {0.78F, 0.92F, 0.8F},
                                     {1.1F, 1.1F, 0.9F},
                                     {0.88F, 1.02F, 0.8F},
                                     {1.3F, 1.14F, 1},
                                     {1.12F, 0.95F, 1.15F},
                                     {0.9F, 0.95F, 1.5F}}};
    const Vec3 hedge{0.5F, 0.62F, 0.65F};
    return Balanced(Painted(512, [&](int /*x*/, int /*y*/, Vec2 place) {
        const Vec2 bent = place + 0.022F * noise[1].Swirl(place, 3, 2);
        const Plot farm = FindPlot(noise[2], bent, 4);
        const bool turned = noise[3].Chance(farm.index.x, farm.index.y) < 0.5F;
        const Plot field = FindPlot(noise[4], turned ? Vec2(bent.y, bent.x) : bent, 16);
        const float season =
            0.65F * noise[5].Chance(field.index.x, field.index.y) + 0.35F * noise[6].Chance(farm.index.x, farm.index.y);
        const float leaves = noise[7].Smooth(place, 150);
        Vec3 color = crops.at(static_cast<std::size_t>(season * crops.size())) * (1 + 0.05F * leaves);
        color *= Lerp(0.78F, 1.0F, Ramp(0.01F, 0.06F, field.margin));
        const float hedgeWidth = 0.012F + 0.03F * noise[8].Fractal(place, 14, 3);
        return Opaque(Lerp(color, hedge * (1 + 0.5F * leaves), Ramp(0.008F, -0.004F, farm.margin - hedgeWidth)));
    }));
}

Image GrainTile(const TilingNoise& noise) {
    constexpr int kSide = 256;
    Field waves(kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            waves.At(x, y) = noise.Fractal(Vec2(2 * x + y, y) / float{kSide}, 8, 3);
        }
    }
    return Painted(kSide, [&](int x, int y, Vec2 place) {
        const Vec3 normal = waves.Normal(x, y, 0.3F);
        const float streaks = noise[1].Fractal({place.x * 5, place.y}, 4, 4) + 0.6F * noise[2].Fractal(place, 9, 4);
        return Color{0.5F + 0.5F * normal.x, 0.5F + 0.5F * normal.z, 0.5F + 0.42F * streaks};
    });
}

Image PuffSheet(const TilingNoise& noise) {
    constexpr int kSide = 512;
    constexpr int kBillows = 130;
    constexpr float kReach = kSide / 4.0F;
    Field depths(kSide);
    Field inside(kSide);
    for (int billow = 0; billow < 4 * kBillows; ++billow) {
        const Vec2 middle = (Vec2(billow % 2, (billow / 2) % 2) * 2.0F + 1.0F) * kReach;
        const float out = std::sqrt(noise.Chance(billow, 0));
        const float angle = noise.Chance(billow, 1) * 2 * engine::kPi;
        const Vec2 centre = middle + Vec2(std::cos(angle), std::sin(angle)) * out * kReach * 0.7F;
        const float radius = kReach * Lerp(0.32F, 0.12F, out) * Lerp(0.6F, 1.1F, noise.Chance(billow, 2));
        AddBall(depths, {centre, kReach * 0.45F * std::sqrt(1 - out * out)}, radius,
                [&](int x, int y) { inside.At(x, y) = 1; });
    }
    depths = depths.Blurred(2).Blurred(2);
    inside = inside.Blurred(5).Blurred(5);
    return Painted(kSide, [&](int x, int y, Vec2 place) {
        const Vec3 normal = depths.Normal(x, y, 1);
        const float density = Ramp(0.15F, 1, inside.At(x, y) * (1 + 0.3F * noise[1].Fractal(place, 28, 3)));
        return Color{0.5F + 0.5F * normal.x, 0.5F + 0.5F * normal.z, 0, density};
    });
}

}  // namespace assetgen::terrain
