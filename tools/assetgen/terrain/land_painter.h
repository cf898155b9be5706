#pragma once

#include "assetgen/image.h"
#include "assetgen/terrain/land.h"

namespace assetgen::terrain {

/// Paints a landscape as seen from above, north at the top, under a sun that never moves.
class LandPainter {
public:
    LandPainter(const Land& land, const engine::Value& palette, Vec3 toSun);

    /// The lit ground and water. Alpha rises through one half at the waterline, so that a shader can cut a sharp
    /// shore from it however close the camera comes; it is 0.7 inland, and 1 on paddies.
    Image Colors() const;

private:
    struct Spot {
        float shore = 0;  ///< Metres from the waterline; negative on water.
        float sand = 0;
        float paddy = 0;
        float rock = 0;
    };

    struct Palette {
        Vec3 jungle, scrub, paddy, rock, sand, river, shallows, sea, sunlight, skylight;
    };

    Spot Survey(int x, int y) const;
    Vec3 Ground(int x, int y, const Spot& spot) const;
    Vec3 Water(int x, int y, const Spot& spot) const;
    Vec3 Light(int x, int y) const;
    float Sunshine(int x, int y) const;
    float Noise(int layer, int x, int y, float length, int octaves) const;

    const Land& m_land;
    Field m_meanHeight;
    Vec3 m_toSun;
    Palette m_palette;
};

}  // namespace assetgen::terrain
