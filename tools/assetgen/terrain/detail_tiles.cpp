/*
 * Paints two square textures from noise. DetailTile packs lit tree crowns, the brightness and
 * ripeness of fields, and waves into the four channels of one image, then shifts each to a common
 * mean. PuffSheet draws four puffs with their normals and density. Both use AddBall to pile up
 * heights, and count y upwards until the flip on writing to the image.
 */
#include "assetgen/terrain/detail_tiles.h"

namespace assetgen::terrain {
namespace {

using engine::Color;
using engine::Lerp;

constexpr int kSide = 512;

/// Calls `visit(x, y, place)`, with y counted upwards and `place` in the unit square.
template <class Visit>
void ForEachPixel(Visit visit) {
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            visit(x, y, Vec2(x, y) / float{kSide});
        }
    }
}

/// Lays a ball into a field of heights, and calls `onTop(x, y)` wherever it is the highest thing so far.
template <class OnTop>
void AddBall(Field& heights, Vec3 centre, float radius, OnTop onTop) {
    // The extra pixel on each side makes up for the casts, which round towards zero. The range may
    // pass the edges, so heights.At and onTop have to accept coordinates outside the square.
    for (int y = static_cast<int>(centre.y - radius) - 1; y <= static_cast<int>(centre.y + radius) + 1; ++y) {
        for (int x = static_cast<int>(centre.x - radius) - 1; x <= static_cast<int>(centre.x + radius) + 1; ++x) {
            // With equal z, only the distance across the ground counts. A radius of 5 at a
            // distance of 3 leaves 16, so the ball's top is 4 above its centre there.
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
    // A whole number of columns makes the strip close on itself at the tile's edge: 5 rows with a
    // stretch of 1.5 give 7 columns, not 7.5.
    const float columns = std::floor(static_cast<float>(rows) * stretch);
    const float along = engine::Repeat(place.x + noise.Chance(row, -3), 1) * columns;
    const Vec2 margin = 0.5F - glm::abs(glm::fract(Vec2(along, across)) - 0.5F);
    // Plots are narrower than the strip is high by about the stretch, so the division puts both
    // margins on the same scale, the height of a strip.
    return {{static_cast<int>(along), row}, std::min(margin.x / stretch, margin.y)};
}

Field CanopyLight(const TilingNoise& noise, Vec3 toSun) {
    constexpr int kTrees = 12000;
    Field heights(kSide);
    Field tones(kSide);
    for (int tree = 0; tree < kTrees; ++tree) {
        const Vec2 place{noise.Chance(tree, 0), noise.Chance(tree, 1)};
        // The sixth power makes large trees rare: a chance of 0.5 gives an age of 0.016, and 0.9
        // gives 0.53.
        const float age = std::pow(noise.Chance(tree, 2), 6.0F);
        const float trunk = 8 + 5 * age + 6 * noise.Fractal(place, 16, 2);
        // The tone is replaced along with the height, so a pixel shows the tone of the tree on
        // top.
        AddBall(heights, {place * float{kSide}, trunk}, Lerp(2.6F, 7.0F, age),
                [&](int x, int y) { tones.At(x, y) = noise.Chance(tree, 3); });
    }
    const Field mean = heights.Blurred(12);
    const glm::ivec2 sunward(Vec2(toSun.x, toSun.z) * 6.0F);
    Field light(kSide);
    ForEachPixel([&](int x, int y, Vec2 place) {
        // Looks six pixels along the ground direction of the sun, scaled by how low it stands; the
        // higher the canopy there rises above this pixel, the less direct light is left.
        const float shade = Ramp(6, 1, heights.At(x + sunward.x, y + sunward.y) - heights.At(x, y));
        const float sun = std::max(0.0F, glm::dot(heights.Normal(x, y, 1), toSun)) * shade;
        light.At(x, y) = 0.2F * sun + 0.17F * Ramp(-7, 6, heights.At(x, y) - mean.At(x, y)) +
                         0.14F * tones.At(x, y) * tones.At(x, y) + 0.1F * noise[1].Smooth(place, 230);
    });
    return light;
}

/// The brightness and ripeness of a patchwork of fields between dykes and hedges.
Vec2 Paddies(const TilingNoise& noise, Vec2 place) {
    // Farms and fields share the bent position, so their borders wind together.
    const Vec2 bent = place + 0.022F * noise[1].Swirl(place, 3, 2);
    const Plot farm = FindPlot(noise[2], bent, 5);
    const bool turned = noise[3].Chance(farm.index.x, farm.index.y) < 0.5F;
    // Half of the farms swap the axes, which turns their strips by a quarter. With 20 rows against
    // 5, a farm is about four fields deep.
    const Plot field = FindPlot(noise[4], turned ? Vec2(bent.y, bent.x) : bent, 20);
    const auto chance = [&](int layer, const Plot& plot) { return noise[layer].Chance(plot.index.x, plot.index.y); };
    const float leaves = noise[5].Smooth(place, 170);
    const float dyke = Ramp(0.07F, 0.01F, field.margin);
    // The cube keeps ripe fields few: a chance of 0.5 adds 0.045, where 1 adds 0.36.
    const Vec2 crop{0.15F * chance(6, field) + 0.02F * leaves - 0.08F * dyke,
                    0.36F * std::pow(chance(7, field), 3.0F) + 0.12F * chance(8, farm)};
    const float hedgeWidth = 0.012F + 0.04F * noise[9].Fractal(place, 14, 3);
    // Hedges are blended in last, so they cover crops and dykes alike.
    return Lerp(crop, Vec2(0.1F * leaves - 0.14F, 0), Ramp(0.008F, -0.004F, farm.margin - hedgeWidth));
}

}  // namespace

Image DetailTile(const TilingNoise& noise, Vec3 toSun) {
    const Field canopy = CanopyLight(noise[0], toSun);
    Image image(kSide, kSide);
    engine::Vec4 sum;
    ForEachPixel([&](int x, int y, Vec2 place) {
        // Slants the crests. The factors are whole numbers, so moving by one tile moves the noise
        // by whole periods and the edges still meet.
        const Vec2 crests{2 * place.x + place.y, place.y};
        const float wave = 0.42F * noise[2].Fractal(crests, 30, 3) * (1 + 0.6F * noise[3].Smooth(place, 5));
        const engine::Vec4 pixel{canopy.At(x, y), Paddies(noise[1], place), wave};
        image.At(x, kSide - 1 - y) = Color::FromVector(pixel);
        sum += pixel;
    });
    // With a mean of one half, the detail fades to nothing in the distance.
    const engine::Vec4 shift = 0.5F - sum / float{kSide * kSide};
    // Needs a second pass, as the mean is known only after the last pixel. The same shift applies
    // everywhere, so the flipped rows do not matter here.
    ForEachPixel(
        [&](int x, int y, Vec2 /*place*/) { image.At(x, y) = Color::FromVector(image.At(x, y).vector() + shift); });
    return image;
}

Image PuffSheet(const TilingNoise& noise) {
    constexpr int kBillows = 130;
    constexpr float kReach = kSide / 4.0F;
    Field depths(kSide);
    Field inside(kSide);
    for (int billow = 0; billow < 4 * kBillows; ++billow) {
        // Deals the billows out in turn to the centres of a two by two sheet: number 5 goes to
        // (384, 128). Each puff gets 130.
        const Vec2 middle = (Vec2(billow % 2, (billow / 2) % 2) * 2.0F + 1.0F) * kReach;
        // The square root spreads the centres evenly over the disc; without it they would crowd in
        // the middle.
        const float out = std::sqrt(noise.Chance(billow, 0));
        const float angle = noise.Chance(billow, 1) * 2 * engine::kPi;
        const Vec2 centre = middle + Vec2(std::cos(angle), std::sin(angle)) * out * kReach * 0.7F;
        // Billows shrink towards the rim. The farthest reach is 0.7 + 0.12 * 1.1 = 0.832 of
        // kReach, which leaves about 21 pixels for the blur before the neighbouring puff's
        // quarter.
        const float radius = kReach * Lerp(0.32F, 0.12F, out) * Lerp(0.6F, 1.1F, noise.Chance(billow, 2));
        AddBall(depths, {centre, kReach * 0.45F * std::sqrt(1 - out * out)}, radius,
                [&](int x, int y) { inside.At(x, y) = 1; });
    }
    // Softens the creases between the balls before normals are taken from them; the wider blur
    // below turns the hard outline into a gradual edge.
    depths = depths.Blurred(2).Blurred(2);
    inside = inside.Blurred(8).Blurred(8);
    Image image(kSide, kSide);
    ForEachPixel([&](int x, int y, Vec2 place) {
        const Vec3 normal = depths.Normal(x, y, 1);
        // The noise counts most at the rim and little where `inside` is near 1, so the edge frays
        // while the core stays dense. Where `inside` is 0 the product is 0 too.
        const float density = Ramp(
            0.15F, 1, inside.At(x, y) * (1.05F + 0.5F * noise[1].Fractal(place, 24, 3) * (1.1F - inside.At(x, y)) * 2));
        // Moves the normal's x and z from -1..1 into the 0..1 of a colour channel.
        image.At(x, kSide - 1 - y) = {0.5F + 0.5F * normal.x, 0.5F + 0.5F * normal.z, 0, density};
    });
    return image;
}

}  // namespace assetgen::terrain
