#include "engine/render/image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Each pixel's red is its column and its green its row, so that every mean tells which pixels it took.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(40 * y), 7, 200};
        }
    }
    return image;
}

TEST(ImageTest, HalvingAveragesEachSquareAndRepeatsTheLastRowAndColumnOfAnOddSize) {
    struct Case {
        int width, height;
        int halfWidth, halfHeight;
        int x, y;
        PackedColor expected;
    };
    const Case cases[] = {
        {4, 4, 2, 2, 1, 1, {100, 100, 7, 200}},  // columns 2 and 3, rows 2 and 3
        {5, 3, 2, 1, 1, 0, {100, 20, 7, 200}},   // the odd last column and row are left out
        {3, 1, 1, 1, 0, 0, {20, 0, 7, 200}},     // a single row stands in for its own missing neighbour
        {1, 1, 1, 1, 0, 0, {0, 0, 7, 200}},
    };
    for (const Case& c : cases) {
        const Image half = Gradient(c.width, c.height).Halved();
        EXPECT_EQ(half.width(), c.halfWidth) << c.width << "x" << c.height;
        EXPECT_EQ(half.height(), c.halfHeight) << c.width << "x" << c.height;
        EXPECT_EQ(half.At(c.x, c.y), c.expected) << c.width << "x" << c.height;
    }
}

// Each level of a texture's mipmap is halved this way, so a mean must not spill into the next channel.
TEST(ImageTest, HalvingKeepsEachChannelsMeanToItselfAtTheEndsOfItsRange) {
    Image image(2, 2);
    image.At(0, 0) = {255, 254, 1, 0};
    image.At(1, 0) = {255, 255, 2, 0};
    image.At(0, 1) = {255, 255, 2, 1};
    image.At(1, 1) = {255, 255, 2, 2};
    EXPECT_EQ(image.Halved().At(0, 0), (PackedColor{255, 255, 2, 1}));
}

TEST(ImageTest, PremultiplyingScalesColourByAlphaAndLeavesOpaquePixelsAlone) {
    Image image(3, 1);
    image.At(0, 0) = {255, 128, 10, 255};
    image.At(1, 0) = {255, 128, 10, 128};
    image.At(2, 0) = {255, 128, 10, 0};
    const Image premultiplied = image.Premultiplied();
    EXPECT_EQ(premultiplied.At(0, 0), (PackedColor{255, 128, 10, 255}));
    EXPECT_EQ(premultiplied.At(1, 0), (PackedColor{128, 64, 5, 128}));
    EXPECT_EQ(premultiplied.At(2, 0), (PackedColor{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
