/*
 * Turns the fields of a landscape into a lit colour map. For each sample, a survey decides how
 * much shore, sand, rock and paddy there is; ground and water colours are mixed from that and
 * multiplied by sun and sky light. All mixing happens in linear light, between decoding the
 * palette and encoding the pixel. The painter keeps a reference to the land, which must outlive
 * it.
 */
#include "assetgen/terrain/land_painter.h"

#include "engine/content/plain_values.h"

namespace assetgen::terrain {
namespace {

using engine::Lerp;

constexpr float kGamma = 2.2F;

/// The colour map's alpha: how fast it changes with each metre from the waterline, and where it stops on land.
constexpr float kAlphaPerMetre = 0.005F;
// Reached 40 m from the waterline, since 0.5 + 40 * 0.005 = 0.7. On the water side alpha falls to
// 0 at 100 m.
constexpr float kInlandAlpha = 0.7F;

Vec3 ReadLinear(const engine::Value& value) {
    return glm::pow(Vec3(engine::Read<engine::Color>(value).vector()), Vec3(kGamma));
}

}  // namespace

// Blurring twice gives a smoother mean than one wide box, drawn from up to 16 samples each way.
// The sun must be above the horizon, because `Light` divides by `toSun.y`.
LandPainter::LandPainter(const Land& land, const engine::Value& palette, Vec3 toSun)
    : m_land(land), m_meanHeight(land.height.Blurred(8).Blurred(8)), m_toSun(toSun) {
    palette.AllowKeys({"jungle", "scrub", "paddy", "rock", "sand", "river", "shallows", "sea", "sunlight", "skylight"});
    const auto color = [&](std::string_view name) { return ReadLinear(palette[name]); };
    // Filled by position, so the order must match the members of `Palette`.
    m_palette = {color("jungle"), color("scrub"),    color("paddy"), color("rock"),     color("sand"),
                 color("river"),  color("shallows"), color("sea"),   color("sunlight"), color("skylight")};
}

Image LandPainter::Colors() const {
    const int side = m_land.side();
    Image image(side, side);
    ForEachRow(side, [&](int y) {
        for (int x = 0; x < side; ++x) {
            const Spot spot = Survey(x, y);
            const float dry = Ramp(-12, 2, spot.shore);
            // Ground and water blend over a strip from 12 m out to 2 m inland. Elsewhere only the
            // one that shows is computed.
            const Vec3 albedo = Lerp(dry < 1 ? Water(x, y, spot) : Vec3{}, dry > 0 ? Ground(x, y, spot) : Vec3{}, dry);
            const Vec3 color = glm::pow(albedo * Light(x, y), Vec3(1 / kGamma));
            const float alpha = Lerp(std::min(0.5F + spot.shore * kAlphaPerMetre, kInlandAlpha), 1.0F, spot.paddy);
            image.At(x, side - 1 - y) = {color.r, color.g, color.b, alpha};
        }
    });
    return image;
}

LandPainter::Spot LandPainter::Survey(int x, int y) const {
    const float coast = m_land.coast.At(x, y);
    const float bank = m_land.bank.At(x, y);
    const float tower = m_land.tower.At(x, y);
    const float inland = std::min(coast, bank);
    // A tower's foot counts as land up to 14 m beyond its edge, which gives towers in the sea a
    // shore of their own.
    Spot spot{.shore = std::max(inland, tower + 14), .sand = 1};
    // Far from any shore the ground is never painted, so the remaining shares can keep their
    // defaults.
    if (spot.shore < -300) {
        return spot;
    }
    const float shoal = Noise(10, x, y, 620, 2);
    if (bank < 0) {
        // Raises sandbars inside rivers where the noise passes 0.42, at least 45 m from the bank
        // and no more than 700 m out to sea. A shoal of 0.52 in midstream gives a shore of about
        // 23 m.
        spot.shore = std::max(spot.shore, std::min({(shoal - 0.42F) * 230, -bank - 45, coast + 700}));
    }
    // Negative on the beach. With a shoal of 0 the sea's beach is 55 m wide and rivers have none;
    // with 1 they are 100 m and 75 m.
    const float beach = std::min(coast - 55 - 45 * shoal, bank + 15 - 90 * shoal);
    spot.sand = Ramp(15, -15, beach) * Ramp(-10, -35, tower);

    const float steepness = 1 - m_land.height.Normal(x, y, m_land.spacing()).y;
    // Steepness is 0 on level ground and 0.5 on a slope of 60 degrees. The second ramp keeps
    // gentle slopes free of rock, whatever the noise adds to the first.
    spot.rock = Ramp(0.6F, 0.74F, steepness + 0.36F * Noise(11, x, y, 130, 2)) * Ramp(0.2F, 0.4F, steepness);

    const float lowland = Ramp(20, 9, m_land.height.At(x, y)) * Ramp(-20, -70, tower) * Ramp(30, 90, beach);
    // The lowland factor is 0 on high ground, by towers and on beaches, and no noise can bring
    // paddies there. On full lowland, noise of 0 gives 0.62 and a full paddy, while -0.5 gives
    // about 0.35 and none.
    spot.paddy = Ramp(0.35F, 0.5F, lowland * (0.62F + 0.55F * Noise(12, x, y, 1100, 4)));
    return spot;
}

Vec3 LandPainter::Ground(int x, int y, const Spot& spot) const {
    // Positive on crests, which turn to scrub, and negative in hollows, which stay jungle.
    const float exposure = (m_land.height.At(x, y) - m_meanHeight.At(x, y)) / 110;
    const float openness = 0.3F + 0.5F * Noise(13, x, y, 2600, 5) + engine::Clamp(exposure, -0.3F, 0.3F);
    const float mottle = Noise(14, x, y, 150, 2);
    Vec3 color = Lerp(m_palette.jungle, m_palette.scrub, Ramp(0, 1.1F, openness)) * (1 + 0.3F * mottle);
    color = Lerp(color, m_palette.paddy * (1 + 0.3F * Noise(15, x, y, 900, 2)), spot.paddy);
    color = Lerp(color, m_palette.rock * (1 + 0.7F * Noise(18, x, y, 50, 1)), spot.rock);
    return Lerp(color, m_palette.sand, spot.sand);
}

Vec3 LandPainter::Water(int x, int y, const Spot& spot) const {
    const float offshore = -m_land.coast.At(x, y);
    const float reefs = Noise(16, x, y, 1500, 5);
    const float depth = std::max(0.0F, offshore) * (1 + 0.75F * reefs);
    const float islet = Ramp(-260, 30, m_land.tower.At(x, y) + 90 * reefs);
    // Shallows fade with distance from the coast, to about 37% at 750 m before the reefs vary it.
    // Towers have a paler ring of their own.
    Vec3 color = Lerp(m_palette.sea, m_palette.shallows, std::max(std::exp(-depth / 750), 0.5F * islet * islet));
    const float silt = Ramp(700, -500, offshore + 500 * reefs) * Ramp(500, 0, m_land.bank.At(x, y));
    color = Lerp(color, m_palette.river, silt);
    return Lerp(color, m_palette.sand, 0.3F * Ramp(-110 + 70 * silt, 10, spot.shore) * (1 - islet));
}

Vec3 LandPainter::Light(int x, int y) const {
    const Vec3 normal = m_land.height.Normal(x, y, m_land.spacing());
    // Dividing by the sun's height gives level ground exactly 1, so the palette's sunlight is what
    // a plain receives; slopes that face the sun get more.
    const float facing = std::max(0.0F, glm::dot(normal, m_toSun)) / m_toSun.y;
    const float hollow = Ramp(-20, 110, m_meanHeight.At(x, y) - m_land.height.At(x, y));
    const float sky = (0.8F + 0.2F * normal.y) * (1 - 0.45F * hollow);
    const float underCloud = Ramp(0.36F, 0.58F, Noise(17, x, y, 1700, 4));
    return m_palette.sunlight * facing * Sunshine(x, y) * (1 - 0.62F * underCloud) + m_palette.skylight * sky;
}

/// Walks towards the sun in growing strides; the nearer the ground comes to the ray, the deeper the shadow.
float LandPainter::Sunshine(int x, int y) const {
    constexpr float kLongestShadow = 900;
    constexpr float kPenumbra = 0.07F;
    // The lower limit avoids a division by zero when the sun is straight overhead.
    const float level = std::max(glm::length(Vec2(m_toSun.x, m_toSun.z)), 0.01F);
    const Vec2 heading = Vec2(m_toSun.x, m_toSun.z) / (level * m_land.spacing());
    float steepest = 0;
    for (float distance = 30; distance < kLongestShadow; distance = distance * 1.12F + 14) {
        const float rise = m_land.height.Between(Vec2(x, y) + heading * distance) - m_land.height.At(x, y);
        steepest = std::max(steepest, rise / distance);
    }
    // Compares the slope up to the highest obstacle with the slope of the sun's ray. For a sun at
    // 45 degrees, whose slope is 1, an obstacle at 0.93 leaves full light, 1 leaves half and 1.07
    // none.
    return Ramp(kPenumbra, -kPenumbra, steepest - m_toSun.y / level);
}

// Layers 10 to 18 are used here and 1 to 8 by the land itself; sharing a number would make two
// patterns follow each other.
float LandPainter::Noise(int layer, int x, int y, float length, int octaves) const {
    return m_land.noise[layer].Fractal(m_land.Place(x, y), m_land.Waves(length), octaves);
}

}  // namespace assetgen::terrain
