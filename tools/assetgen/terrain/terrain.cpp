/*
 * Makes a terrain's four PNG files from one description. The land is built first, and both the
 * height picture and the painter read it; the detail tile and puff sheet need only its noise, from
 * layers the land and painter do not use.
 */
#include "assetgen/generators.h"
#include "assetgen/terrain/detail_tiles.h"
#include "assetgen/terrain/height_picture.h"
#include "assetgen/terrain/land_painter.h"
#include "engine/content/plain_values.h"

namespace assetgen {

void GenerateTerrain(const engine::Value& description, const std::filesystem::path& folder) {
    using namespace terrain;
    description.AllowKeys(
        {"name", "seed", "size", "pixels", "ceiling", "sun", "sea", "rivers", "hills", "karst", "palette"});
    const auto file = [&](std::string_view role) {
        return folder / fmt::format("{}-{}.png", description["name"].AsText(), role);
    };
    // The rotation gives the way the light travels, so the direction to the sun is its opposite.
    const Vec3 toSun = engine::Read<engine::Quat>(description["sun"]) * -engine::kForward;
    const Land land(description);
    const LandPainter painter(land, description["palette"], toSun);

    WriteHeightPicture(land.height, description["ceiling"].AsFloat(), file("heights"));
    painter.Colors().WritePng(file("colors"));
    DetailTile(land.noise[20], toSun).WritePng(file("detail"));
    PuffSheet(land.noise[23]).WritePng(file("puffs"));
}

}  // namespace assetgen
