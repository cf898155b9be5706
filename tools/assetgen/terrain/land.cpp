/*
 * Builds the landscape from its description, one field on top of another. Coast and river
 * distances come first, because hills fade towards both; towers come last, because they stand on
 * the finished hills. Distances are signed, so that water is below 0 and overlapping rivers or
 * towers merge by a plain minimum or maximum. Fields wrap, so shapes may cross the edge of the
 * land without a seam.
 */
#include "assetgen/terrain/land.h"

#include "engine/content/plain_values.h"

namespace assetgen::terrain {
namespace {

using engine::Lerp;
using engine::Read;
using engine::Value;

/// Rivers flatten the hills up to this far from their banks.
constexpr float kValleyReach = 2200;
// Distances to a tower's foot are worked out this far beyond its radius. The field starts at the
// negative of this and only rises, so it never holds less than -400.
constexpr float kTowerReach = 400;

// Fields wrap their indices by masking with side - 1, which works only for powers of two. The test
// finds them by their single set bit: 16 & 15 is 0, but 24 & 23 is 16.
int ReadSide(const Value& value) {
    const int side = value.AsInt();
    if (side < 16 || side > 8192 || (side & (side - 1)) != 0) {
        value.Fail("must be a power of two from 16 to 8192");
    }
    return side;
}

/// Calls `visit(x, y, offset)` for the samples in the square of `reach` about `centre`.
template <class Visit>
void ForEachNear(const Land& land, Vec2 centre, float reach, Visit visit) {
    // The indices are deliberately left unwrapped: the fields wrap them on access, while the
    // offset stays continuous across the edge. Samples in the corners of the square lie farther
    // away than `reach`. A square wider than the land visits some samples more than once, with
    // different offsets.
    const glm::ivec2 low(glm::floor((centre - reach) / land.spacing()));
    const glm::ivec2 high(glm::ceil((centre + reach) / land.spacing()));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            visit(x, y, Vec2(x, y) * land.spacing() - centre);
        }
    }
}

/// The sea is a strait that runs north and south, so it meets itself where the land repeats.
void ShapeCoast(Land& land, const Value& sea) {
    sea.AllowKeys({"west", "east", "bays"});
    const float middle = (sea["west"].AsFloat() + sea["east"].AsFloat()) / 2;
    const float halfWidth = sea["east"].AsFloat() - middle;
    const float bays = sea["bays"].AsFloat();
    ForEachRow(land.side(), [&](int y) {
        for (int x = 0; x < land.side(); ++x) {
            // The remainder is the signed distance to the nearest repeat of the strait's middle.
            // On a land 1000 m wide with the middle at 100, a sample at 900 is 800 away directly
            // but -200 through the edge.
            const float across = std::remainder(static_cast<float>(x) * land.spacing() - middle, land.size);
            const float wander = land.noise[1].Fractal(land.Place(x, y), land.Waves(8000), 6);
            // With west at 200 and east at 600, the middle is 400 and the half width 200, so a
            // sample at 450 gets 50 - 200 = -150, before the bays move the shore.
            land.coast.At(x, y) = std::abs(across) - halfWidth + bays * wander;
        }
    });
}

/// Corner cutting: turns a few points into a smooth line with the same ends.
std::vector<Vec2> Rounded(std::vector<Vec2> points) {
    // Each pass puts points at a quarter and three quarters of every stretch and keeps both ends,
    // which doubles the count: three points become 24 after three passes. The list must not be
    // empty.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<Vec2> finer{points.front()};
        for (std::size_t i = 1; i < points.size(); ++i) {
            finer.push_back(Lerp(points[i - 1], points[i], 0.25F));
            finer.push_back(Lerp(points[i - 1], points[i], 0.75F));
        }
        finer.push_back(points.back());
        points = std::move(finer);
    }
    return points;
}

void CarveRiver(Land& land, const Value& river) {
    river.AllowKeys({"width", "course"});
    std::vector<Vec2> course;
    for (const Value& point : river["course"].items()) {
        course.push_back(Read<Vec2>(point));
    }
    if (course.size() < 2) {
        river.Fail("a river's course needs two points or more");
    }
    course = Rounded(course);
    const Vec2 width = Read<Vec2>(river["width"]);
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Vec2 stretch = course[i] - course[i - 1];
        const float length = glm::length(stretch);
        // The square is centred on the start of the stretch, so its reach includes the stretch's
        // length to cover the valley around the far end too.
        ForEachNear(land, course[i - 1], kValleyReach + length + width.y, [&](int x, int y, Vec2 offset) {
            // How far along the stretch the nearest point lies, as a fraction: for a stretch of
            // (100, 0) and an offset of (25, 40) it is 2500 / 10000 = 0.25, and the distance to
            // the middle line is 40.
            const float along = engine::InverseLerp(0, length * length, glm::dot(offset, stretch));
            const float downstream = (static_cast<float>(i) + along) / static_cast<float>(course.size());
            const float distance = glm::distance(offset, stretch * along) - Lerp(width.x, width.y, downstream) / 2;
            // The nearest edge wins where stretches or rivers overlap. Samples that no river
            // reaches keep the initial kValleyReach.
            land.bank.At(x, y) = std::min(land.bank.At(x, y), distance);
        });
    }
}

struct Grove {
    Vec2 centre;
    float reach;
    int towers;
};

std::vector<Grove> ReadGroves(const Value& list) {
    std::vector<Grove> groves;
    for (const Value& grove : list.items()) {
        grove.AllowKeys({"at", "reach", "towers"});
        groves.push_back({Read<Vec2>(grove["at"]), grove["reach"].AsFloat(), grove["towers"].AsInt()});
    }
    return groves;
}

/// How much of their height hills keep: towers look their best when they rise from a plain.
Field HillShare(const Land& land, const std::vector<Grove>& groves) {
    Field share(land.side(), 1);
    for (const Grove& grove : groves) {
        ForEachNear(land, grove.centre, 1.5F * grove.reach, [&](int x, int y, Vec2 offset) {
            // Hills keep a tenth of their height up to 0.6 of the reach and all of it from 1.5,
            // where the visited square ends. At 1.05 they keep 0.55. Shares multiply where groves
            // overlap.
            share.At(x, y) *= Lerp(0.1F, 1.0F, Ramp(0.6F, 1.5F, glm::length(offset) / grove.reach));
        });
    }
    return share;
}

void RaiseHills(Land& land, const Value& hills, const Field& share) {
    hills.AllowKeys({"height", "spacing"});
    const float height = hills["height"].AsFloat();
    const int waves = land.Waves(hills["spacing"].AsFloat());
    ForEachRow(land.side(), [&](int y) {
        for (int x = 0; x < land.side(); ++x) {
            const Vec2 place = land.Place(x, y);
            // Makes the river banks wander by some tens of metres. It is written back before
            // `inland` is read, so that the hills, the towers and the painter agree on the same
            // edge.
            land.bank.At(x, y) += 38 * land.noise[2].Fractal(place, land.Waves(700), 3);
            const float inland = std::min(land.coast.At(x, y), land.bank.At(x, y));
            // Water keeps the height of 0 that the field was created with.
            if (inland <= 0) {
                continue;
            }
            const float region = land.noise[3].Fractal(place, land.Waves(6000), 3);
            // The region noise moves the start of the hills by hundreds of metres. The second ramp
            // still brings them to 0 at the water: with a region of 0.5, the first ramp is already
            // above 0 at the shore.
            const float upland = Ramp(350, 1700, inland + 900 * region) * Ramp(0, 500, inland) * share.At(x, y);
            // Bends the ridges by about 170 m, converted to the unit square in which noise is
            // sampled.
            const Vec2 bent = place + land.noise[4].Swirl(place, waves * 2, 2) * (170 / land.size);
            const float relief =
                upland * (0.85F + 0.3F * region) * std::pow(land.noise[5].Ridges(bent, waves, 4), 1.5F);
            land.height.At(x, y) = 3 * Ramp(20, 200, inland) + height * relief;
        }
    });
}

// Raises one tower over `ground`, the land as it was before any tower, so that neighbours merge
// instead of standing on each other's tops.
void RaiseTower(Land& land, const Field& ground, Vec2 centre, float radius, float height) {
    const float base = ground.Between(centre / land.spacing());
    ForEachNear(land, centre, radius + kTowerReach, [&](int x, int y, Vec2 offset) {
        const float lobes = land.noise[6].Fractal(land.Place(x, y), land.Waves(330), 2);
        const float out = glm::length(offset) / radius * (1 + 0.36F * lobes);
        // Metres inside the foot: with a radius of 100, an `out` of 0.7 gives 30. The lobes bend
        // `out`, so the foot is not a circle.
        land.tower.At(x, y) = std::max(land.tower.At(x, y), (1 - out) * radius);
        if (out < 1) {
            const float crags = land.noise[8].Fractal(land.Place(x, y), land.Waves(190), 2);
            // Without crags the dome is 0.93 in the middle and about 0.64 at 0.6 of the way out.
            // From there the ramp brings it down to 0 at the foot, which makes the steep walls; at
            // 0.8 it is about 0.24.
            const float dome = (0.93F - 0.62F * std::pow(out, 1.5F) + 0.13F * crags) * Ramp(1, 0.6F, out);
            // The summit is measured from the ground at the centre and never lies below the local
            // ground, so a tower cannot dig into a hillside.
            const float top = Lerp(ground.At(x, y), std::max(ground.At(x, y), base * 0.6F + height), dome);
            land.height.At(x, y) = std::max(land.height.At(x, y), top);
        }
    });
}

/// Towers stand in groves, tallest in the middle, and keep out of the rivers.
void RaiseKarst(Land& land, const Value& karst, const std::vector<Grove>& groves) {
    karst.AllowKeys({"height", "radius", "groves"});
    const Vec2 heights = Read<Vec2>(karst["height"]);
    const Vec2 radii = Read<Vec2>(karst["radius"]);
    const Field ground = land.height;
    int index = 0;
    for (const Grove& grove : groves) {
        for (int i = 0; i < grove.towers; ++i, ++index) {
            // Draws depend only on the seed, the tower's index and the draw's number. The index
            // also counts towers that are then left out, so leaving one out does not move the
            // rest.
            const auto chance = [&](int draw) { return land.noise[7].Chance(index, draw); };
            // The square root spreads towers evenly over the disc: a quarter of them fall within
            // half the reach, which holds a quarter of the area.
            const float out = std::sqrt(chance(0));
            const float angle = chance(1) * 2 * engine::kPi;
            const Vec2 centre = grove.centre + Vec2(std::cos(angle), std::sin(angle)) * out * grove.reach;
            const bool atSea = land.coast.Between(centre / land.spacing()) < 0;
            const float bulk = chance(2) * (1 - 0.55F * out * out) * (atSea ? 0.8F : 1);
            const float radius = Lerp(radii.x, radii.y, bulk);
            // The centre must be more than 0.9 radii from the water's edge, so a tower of radius
            // 100 needs over 90 m. Only rivers are tested; towers may stand in the sea, at a
            // smaller size.
            if (land.bank.Between(centre / land.spacing()) > radius * 0.9F) {
                RaiseTower(land, ground, centre, radius,
                           Lerp(heights.x, heights.y, bulk) * Lerp(0.7F, 1.0F, chance(3)));
            }
        }
    }
}

}  // namespace

// Members are initialised in the order the struct declares them, and `side()` reads `height`, so
// `height` must stay ahead of the other three fields.
Land::Land(const Value& description)
    : size(description["size"].AsFloat()),
      noise(description["seed"].AsInt()),
      height(ReadSide(description["pixels"])),
      coast(side()),
      bank(side(), kValleyReach),
      tower(side(), -kTowerReach) {
    ShapeCoast(*this, description["sea"]);
    for (const Value& river : description["rivers"].items()) {
        CarveRiver(*this, river);
    }
    const std::vector<Grove> groves = ReadGroves(description["karst"]["groves"]);
    RaiseHills(*this, description["hills"], HillShare(*this, groves));
    RaiseKarst(*this, description["karst"], groves);
}

}  // namespace assetgen::terrain
