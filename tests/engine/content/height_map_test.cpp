/*
 * Checks the height between the samples of a small grid that repeats in both directions, and which
 * grids are refused.
 */
#include "engine/content/height_map.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HeightMapTest, FollowsTheTrianglesOfItsCellsAndRepeatsWithoutEnd) {
    HeightMap map;
    map.cellSize = 10;
    // Samples (0, 0) and (1, 1) are 8 and 4, the others 0. At (7.5, 2.5) the triangle of 8, 0 and
    // 4 gives 8 - 0.75 * 8 + 0.25 * 4 = 3.
    map.SetSamples(2, {8, 0, 0, 4});

    struct Case {
        float x, z, height;
    };
    // Every diagonal runs from the 8 to the 4; cut the other way, the middle of a cell would be 0.
    for (const Case& at : std::initializer_list<Case>{{0, 0, 8},
                                                      {10, 10, 4},
                                                      {5, 5, 6},
                                                      {15, 5, 6},
                                                      {5, 15, 6},
                                                      {7.5F, 2.5F, 3},
                                                      {12.5F, 7.5F, 5},
                                                      {15, 0, 4}}) {
        // Two cells of 10 repeat every 20, and both shifts are multiples of that.
        for (const float shift : {0.0F, -20.0F, 40000.0F}) {
            EXPECT_FLOAT_EQ(map.HeightAt(at.x + shift, at.z - shift), at.height) << at.x << ", " << at.z;
        }
    }
    // Indices wrap too, below zero as well: (-1, 7) is (1, 1).
    EXPECT_EQ(map.Sample(-1, 7), 4);
    EXPECT_EQ(map.maxHeight(), 8);
    EXPECT_EQ(map.HeightAt(NAN, 0), 0);
}

TEST(HeightMapTest, RefusesAGridThatCannotRepeat) {
    HeightMap map;
    // Nine samples do fit a side of 3, so the side itself is refused; a side of 4 fails for want
    // of 16 samples.
    EXPECT_THROW(map.SetSamples(3, std::vector<float>(9)), Error);
    EXPECT_THROW(map.SetSamples(4, std::vector<float>(8)), Error);
}

}  // namespace
}  // namespace engine
