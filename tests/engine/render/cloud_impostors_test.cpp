#include "engine/render/cloud_impostors.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace engine {
namespace {

using Key = CloudImpostors::Key;

/// Four puffs that are opaque all over, with no bumps to their light.
Image OpaquePuffs() {
    return {16, 16, PackedColor{128, 128, 0, 255}};
}

class CloudImpostorsTest : public GameTest {
protected:
    static constexpr Vec3 kCenter{0, 0, 15000};

    /// Two puffs, the further and fainter one first, as a layer hands them over.
    void PaintTwoPuffs(const Key& key, const Vec3& eye = Vec3(0)) {
        const CloudImpostors::Puff puffs[] = {
            {.fromEye = Vec3(300, 50, 15200) - eye, .inCloud = {300, 200, 200}, .scale = {125, 100}, .opacity = 0.5F},
            {.fromEye = Vec3(-300, 100, 15000) - eye, .inCloud = {-300, 250, 0}, .scale = {187, 150}, .picture = 3},
        };
        impostors.Paint(key,
                        {.eye = eye, .center = kCenter, .toSun = {0, 1, 0}, .reach = {500, 300, 500}, .texelMetres = 8},
                        puffs);
    }

    /// The opacity of the picture where the line of sight from `eye` to `point` crosses its card, or -1 off the card.
    float OpacityToward(const Key& key, const Vec3& eye, const Vec3& point) {
        MeshData card;
        impostors.AddCard(key, eye, card);
        if (card.vertices.size() != 4) {
            return -1;
        }
        const Vec3 origin = card.vertices[0].position;
        const Vec3 across = card.vertices[1].position - origin;
        const Vec3 upward = card.vertices[3].position - origin;
        const Vec3 normal = glm::cross(across, upward);
        const Vec3 ahead = point - eye;
        const Vec3 hit = ahead * (glm::dot(origin, normal) / glm::dot(ahead, normal)) - origin;
        const Vec2 share(glm::dot(hit, across) / glm::dot(across, across),
                         glm::dot(hit, upward) / glm::dot(upward, upward));
        if (glm::any(glm::lessThan(share, Vec2(0))) || glm::any(glm::greaterThan(share, Vec2(1)))) {
            return -1;
        }
        const Vec2 uv = card.vertices[0].uv + share.x * (card.vertices[1].uv - card.vertices[0].uv) +
                        share.y * (card.vertices[3].uv - card.vertices[0].uv);
        const Image& atlas = impostors.atlas()->image();
        const glm::ivec2 texel(uv * Vec2(atlas.width(), atlas.height()));
        return static_cast<float>(atlas.At(texel.x, texel.y).a) / 255.0F;
    }

    CloudImpostors impostors{OpaquePuffs()};
};

TEST_F(CloudImpostorsTest, APictureIsOpaqueJustWhereItsPuffsAreSeen) {
    const Key key{3, {1, -2}};
    PaintTwoPuffs(key);
    struct Case {
        Vec3 point;
        float opacity;
    };
    const Case cases[] = {
        {{-300, 100, 15000}, 1},   // the near puff, opaque
        {{300, 50, 15200}, 0.5F},  // the far one, half clear
        {{-300, 220, 15000}, 1},   // near the near puff's top
        {{30, 100, 15000}, 0},     // between the two
        {{0, 200, 15000}, 0},      // and above them
        {{-700, 100, 15000}, -1},  // beside the near one, off the card
        {{-300, 400, 15000}, -1},  // above it, off the card
    };
    for (const Case& seen : cases) {
        EXPECT_NEAR(OpacityToward(key, Vec3(0), seen.point), seen.opacity, 0.02F)
            << seen.point.x << ", " << seen.point.y;
    }
    // Seen from elsewhere, the card stays where it was painted in the world.
    EXPECT_NEAR(OpacityToward(key, {0, 0, 1000}, {-300, 100, 15000}), 1, 0.02F);
}

TEST_F(CloudImpostorsTest, APictureGoesStaleAsTheEyeMovesButNotAsItTurns) {
    const Key key{0, {0, 0}};
    EXPECT_TRUE(std::isinf(impostors.Staleness(key, Vec3(0))));
    PaintTwoPuffs(key);
    struct Case {
        Vec3 eye;
        bool fresh;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},     {{50, 0, 0}, true},  // an angle of 0.2 degrees as seen from the cloud
        {{0, 200, 0}, false},                       // 0.8 degrees
        {{0, 0, 150}, true},                        // 1 % nearer
        {{0, 0, -600}, false},                      // 4 % further
    };
    for (const Case& moved : cases) {
        EXPECT_EQ(impostors.Staleness(key, moved.eye) <= 1, moved.fresh) << moved.eye.x << " " << moved.eye.z;
    }
    PaintTwoPuffs(key, {0, 200, 0});
    EXPECT_LE(impostors.Staleness(key, {0, 200, 0}), 1);
}

TEST_F(CloudImpostorsTest, ACellInUseThisFrameIsNeverPaintedOver) {
    constexpr int kCells = 64;
    impostors.BeginFrame();
    for (int cloud = 0; cloud < kCells; ++cloud) {
        PaintTwoPuffs({cloud, {}});
        impostors.Touch({cloud, {}});
    }
    const Key late{kCells, {}};
    PaintTwoPuffs(late);
    EXPECT_TRUE(std::isinf(impostors.Staleness(late, Vec3(0))));
    for (int cloud = 0; cloud < kCells; ++cloud) {
        ASSERT_FALSE(std::isinf(impostors.Staleness({cloud, {}}, Vec3(0)))) << cloud;
    }

    // In the next frame it takes the cell of the copy unused for longest.
    impostors.BeginFrame();
    PaintTwoPuffs(late);
    EXPECT_LE(impostors.Staleness(late, Vec3(0)), 1);
    EXPECT_TRUE(std::isinf(impostors.Staleness({0, {}}, Vec3(0))));
    EXPECT_NEAR(OpacityToward(late, Vec3(0), {-300, 100, 15000}), 1, 0.02F);
}

TEST_F(CloudImpostorsTest, PicturesHandedToThePaintingThreadAreWholeWhenTheAtlasIsRead) {
    const Key keys[] = {{0, {}}, {1, {}}, {2, {3, 4}}};
    for (int frame = 0; frame < 3; ++frame) {
        impostors.BeginFrame();
        for (const Key& key : keys) {
            PaintTwoPuffs(key, {0, 0, 100.0F * frame});
            impostors.Touch(key);
        }
        impostors.StartPainting();
        for (const Key& key : keys) {
            EXPECT_NEAR(OpacityToward(key, {0, 0, 100.0F * frame}, {-300, 100, 15000}), 1, 0.02F) << frame;
            EXPECT_NEAR(OpacityToward(key, {0, 0, 100.0F * frame}, {30, 100, 15000}), 0, 0.02F) << frame;
        }
    }
}

}  // namespace
}  // namespace engine
