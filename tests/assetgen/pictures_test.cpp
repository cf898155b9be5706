/*
 * Checks shapes as functions that give the distance from a point, and whole pictures by generating
 * a PNG file and reading its pixels back.
 */
#include "assetgen/generators.h"
#include "assetgen/pictures/shape.h"
#include "engine/render/image.h"
#include "support/game_test.h"

namespace assetgen {
namespace {

using engine::PackedColor;
using engine::ParseYaml;
using engine::Vec2;

engine::Image Generate(const std::string& picture) {
    const TemporaryFolder folder;
    GeneratePictures(ParseYaml("picture: " + picture, "test.yaml"), folder / "");
    return engine::Image::Load(folder / "picture.png");
}

TEST(PicturesTest, ShapesKnowTheirDistance) {
    struct Case {
        const char* shape;
        Vec2 point;
        // Negative inside the shape.
        float distance;
    };
    // The first case is a circle of radius 10: its centre is 10 from the line, less half the
    // stroke of 4, so 8. In the last, the cut leaves the centre 4 away from the ring, and the
    // scale doubles that to 8.
    for (const Case& c : std::initializer_list<Case>{
             {"{circle: 10, at: [5, 0], stroke: 4}", {5, 0}, 8},
             {"{box: 20, round: [10, 0, 0, 0]}", {-12, 16}, 10},
             {"{box: 20, chamfer: [0, 0, 10, 0]}", {5, -5}, 0},
             {"{polygon: [[0, 0], [10, 0], [10, 10], [0, 10]], grow: 1}", {2, 5}, -3},
             {"{arc: [10, 0, 90]}", {8, 6}, 0},
             {"{arc: [10, 0, 90]}", {-10, 10}, 10},
             {"{line: [[0, 5], [0, 10]], turn: 90}", {12, 0}, 2},
             {"{circle: 1, at: [5, 7], mirror: xy}", {-5, -7}, -1},
             {"{circle: 1, at: [0, 9], repeat: 4}", {-9, 0}, -1},
             {"{circle: 10, cut: {circle: 4}, scale: 2}", {0, 0}, 8},
         }) {
        EXPECT_NEAR(ReadShape(ParseYaml(c.shape, "test.yaml"))(c.point), c.distance, 1e-3) << c.shape;
    }
}

TEST(PicturesTest, EdgesAreSmoothAndClearPixelsKeepTheColour) {
    // The origin is the middle of the picture and y points up. The box reaches from x -1.5 to 1.5,
    // so pixel 5, from 1 to 2, is half covered and gets alpha 128. Row 6 lies below the box:
    // clear, but still red, so that filtering blends in no foreign colour at the edge.
    const engine::Image image = Generate(R"({size: 8, layers: [{box: [3, 4], at: [0, 2], paint: "#ff0000"}]})");
    EXPECT_EQ(image.At(4, 1), (PackedColor{255, 0, 0, 255}));
    EXPECT_EQ(image.At(5, 1), (PackedColor{255, 0, 0, 128}));
    EXPECT_EQ(image.At(4, 6), (PackedColor{255, 0, 0, 0}));
}

TEST(PicturesTest, AHaloLiesUnderEveryLayer) {
    const engine::Image image =
        Generate(R"({size: 32, halo: [6, "#000000"], layers: [{box: 8}, {box: 2, at: [6, 0]}]})");
    // This pixel is in the big box and within reach of the small one's halo, which must not darken
    // it. Pixel 10 is just outside the big box, and pixel 0 is beyond the halo's 6.
    EXPECT_EQ(image.At(19, 16), PackedColor());
    EXPECT_EQ(image.At(10, 16).r, 0);
    EXPECT_GT(image.At(10, 16).a, 128);
    EXPECT_EQ(image.At(0, 16).a, 0);
}

TEST(PicturesTest, AMistakeNamesItsLine) {
    for (const char* picture : {"{size: 0, layers: []}", "{size: 8, layers: [{cirle: 3}]}",
                                "{size: 8, layers: [{line: [[0, 0]]}]}", "{size: 8, layers: [{paint: {sof: 1}}]}"}) {
        EXPECT_THAT([&] { Generate(picture); },
                    testing::ThrowsMessage<engine::ContentError>(testing::StartsWith("test.yaml:1")));
    }
}

}  // namespace
}  // namespace assetgen
