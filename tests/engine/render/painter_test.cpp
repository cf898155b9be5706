/*
 * Draws small scenes and checks the pixels that come out, and in places the number of draw calls
 * or of bytes sent to the card. PainterTest's constructor places one camera with a blue
 * background, Wall and Sprite put things in front of it, and TestOverlay draws on top of the
 * finished scene. Look returns a whole picture, LookAt the colour at a share of the width and
 * height, measured from the bottom left. Many tests change a setting between two pictures and
 * compare them, so the order of their steps matters.
 */
#include <fstream>
#include <numeric>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "support/emulation.h"
#include "support/picture_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The corners go up the left side and down the right. The lower edge gets v = 1 and the upper one
// v = 0, so a texture's first row comes out at the top.
void AddRectangle(TriangleBatch& batch, const Rect& rect, const Color& color) {
    const PackedColor packed = Pack(color);
    batch.AddQuad({{rect.min, 0}, {0, 1}, packed}, {{rect.min.x, rect.max.y, 0}, {0, 0}, packed},
                  {{rect.max, 0}, {1, 0}, packed}, {{rect.max.x, rect.min.y, 0}, {1, 1}, packed});
}

class TestOverlay final : public Object, public Overlay {
public:
    TriangleBatch triangles;

    // Joins the render system by itself, so a test need only declare an overlay and fill its
    // triangles, which are appended afresh whenever the overlay is drawn.
    TestOverlay() { Service<RenderSystem>().AddOverlay(this); }
    void DrawOverlay(TriangleBatch& batch) override { batch.Append(triangles); }
};

class TestSprite final : public Renderer {
public:
    TriangleBatch triangles;

    Bounds worldBounds() const override { return {node().position(), Vec3(1)}; }
    void Draw(const View& /*view*/, DrawList& list) override {
        list.AddBatch(triangles, node().position(), 0, node().LocalToWorld());
    }
};

/// Upright black and white bars, each `width` pixels wide.
Ref<Texture> Bars(int width, const TextureOptions& options = {}) {
    Image image(320, 64);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Even bars are black: with a width of 4, columns 0 to 3 are black and 4 to 7 white.
            image.At(x, y) = x / width % 2 == 0 ? PackedColor{0, 0, 0} : PackedColor{};
        }
    }
    return Texture::Create(image, options);
}

/// The spread of brightness along the middle of a row.
float Contrast(const Image& picture, int row) {
    float least = 1;
    float most = 0;
    // These 80 columns cross many of the bars used here, so a result near 1 means that black and
    // white are both still seen, and one near 0 that they have merged into a single grey.
    for (int x = 120; x < 200; ++x) {
        least = std::min(least, Unpack(picture.At(x, row)).g);
        most = std::max(most, Unpack(picture.At(x, row)).g);
    }
    return most - least;
}

class PainterTest : public PictureTest {
protected:
    PainterTest() {
        // Without HDR, brightness above 1 is simply cut off. Tests that are about HDR, or that
        // should also hold with it, turn it on themselves.
        quality().hdr = false;
        Place("[{name: Eye, components: [Camera: {fieldOfView: 90, background: [0, 0, 1]}, Environment]}]");
    }

    static Quality& quality() { return Service<Quality>(); }
    static PostProcessing& post() { return Service<PostProcessing>(); }

    /// A quad that faces the camera and just fills its view.
    MeshRenderer& Wall(float distance, const std::string& material) {
        // At 90 degrees the view is twice as high as it is far: 20 at a distance of 10. The width
        // follows from the picture's shape; the product starts with the float distance, so nothing
        // is lost to integer division.
        return *Place(fmt::format("[{{position: [0, 0, {}], rotation: [-90, 0, 0], scale: [{}, 1, {}], components: "
                                  "[MeshRenderer: {{mesh: {{shape: quad}}, materials: [{{{}}}]}}]}}]",
                                  distance, 2 * distance * kWidth / kHeight, 2 * distance, material))
                    ->Find<MeshRenderer>();
    }

    TestSprite& Sprite(float distance, Blend blend, const Color& color) {
        TestSprite& sprite = *Node::Create("Sprite")->Add<TestSprite>();
        sprite.node().SetPosition({0, 0, distance});
        sprite.triangles.SetStyle({.blend = blend});
        AddRectangle(sprite.triangles, {{-1, -1}, {1, 1}}, color);
        return sprite;
    }
};

TEST_F(PainterTest, RenderScaleCoarsensTheSceneButNotTheOverlay) {
    Wall(10, "shader: unlit").materials[0]->texture = Bars(1);
    TestOverlay overlay;
    overlay.triangles.SetStyle({Bars(1)});
    AddRectangle(overlay.triangles, {{0, 0}, {kWidth, 64}}, {});
    // Rows of a picture count from the top, whereas the overlay fills the lowest 64 pixels. Row 20
    // therefore crosses the wall alone, and row 150 the overlay.
    EXPECT_GT(Contrast(Look(), 20), 0.9F);

    quality().renderScale = 0.5F;
    EXPECT_LT(Contrast(Look(), 20), 0.1F);
    EXPECT_GT(Contrast(Look(), 150), 0.9F);
}

TEST_F(PainterTest, TextureLimitReducesTheScenesPicturesUnlessTheyAreExempt) {
    Material& wall = *Wall(10, "shader: unlit").materials[0];
    wall.texture = Bars(4);
    TestOverlay overlay;
    overlay.triangles.SetStyle({wall.texture});
    AddRectangle(overlay.triangles, {{0, 0}, {kWidth, 64}}, {});

    // At an eighth of the size each texel is the mean of eight columns, one black bar and one
    // white, hence grey. At half size it is the mean of two columns of the same bar, which stays
    // pure. The overlay uses the very same texture and must keep its full detail.
    quality().textureLimit = 3;
    EXPECT_LT(Contrast(Look(), 20), 0.1F);
    EXPECT_GT(Contrast(Look(), 150), 0.9F);
    quality().textureLimit = 1;
    EXPECT_GT(Contrast(Look(), 20), 0.9F);

    quality().textureLimit = 3;
    wall.texture = Bars(4, {.limited = false});
    EXPECT_GT(Contrast(Look(), 20), 0.9F);
    // The new image differs in size as well as in colour, so the card's copy has to be replaced
    // and not just refilled.
    wall.texture->Edit() = Image(2, 2, {0, 255, 0});
    EXPECT_THAT(LookAt(0.5F, 0.9F), IsColor(0, 1, 0));
}

TEST_F(PainterTest, APictureFromAFileIsReadAgainWhenTheCardNeedsItOnceMore) {
    const TemporaryFolder folder;
    Image bars = Bars(4)->image();
    // One red pixel marks the full-size original. Halving would mix it with three black
    // neighbours, so reading pure red back at the end proves that the image was not taken from a
    // reduced copy.
    bars.At(0, 0) = {255, 0, 0};
    bars.SavePng(folder / "bars.png");
    Material& wall = *Wall(10, "shader: unlit").materials[0];
    wall.texture = static_cast<Texture&>(
        World::Current().Adopt(Texture::FromFile(folder / "bars.png"), TypeOf<Texture>(), "bars"));
    quality().textureLimit = 1;
    EXPECT_GT(Contrast(Look(), 20), 0.9F);
    EXPECT_EQ(wall.texture->width(), 320);

    quality().textureLimit = 3;
    EXPECT_LT(Contrast(Look(), 20), 0.1F);
    EXPECT_EQ(wall.texture->image().At(0, 0), (PackedColor{255, 0, 0}));
    EXPECT_EQ(wall.texture->image().At(5, 0), (PackedColor{}));
}

// A model's picture goes to the card in the frame after its load, which a curtain covers, and not in the midst of play
// where the model first comes into view.
TEST_F(PainterTest, APictureSentAheadIsOnTheCardBeforeItsFirstDraw) {
    // Lets the scene send whatever it still needs, so that the count below covers the new picture
    // alone.
    Look();
    const Ref<Texture> picture = Texture::Create(Image(64, 32));
    picture->SendAhead();
    const std::int64_t before = uploadedBytes();
    Look();
    // 64 * 32 pixels of four bytes make 8192 bytes.
    EXPECT_EQ(uploadedBytes() - before, 64 * 32 * 4);
    Wall(10, "shader: unlit").materials[0]->texture = picture;
    Look();
    EXPECT_EQ(uploadedBytes() - before, 64 * 32 * 4) << "nothing is sent twice";
}

TEST_F(PainterTest, HdrTellsApartWhatIsBrighterThanWhiteAndLeavesTheRestAlone) {
    Material& wall = *Wall(10, "shader: unlit, color: [0, 0, 0], emission: [1.05, 1.8, 0.5]").materials[0];
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(1, 1, 0.5F));

    quality().hdr = true;
    const Color rolledOff = LookAt(0.5F, 0.5F);
    // Both channels are above white and would be equal if cut off at 1. Rolling them off keeps
    // 1.05 visibly darker than 1.8, while the blue at 0.5 must not shift.
    EXPECT_LT(rolledOff.r, rolledOff.g - 0.04F);
    EXPECT_NEAR(rolledOff.b, 0.5F, 0.01F);
    wall.emission = {9, 9, 9};
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(1, 1, 1));
}

// The scene keeps white at half its range, so each of its steps is two of the screen's; dithering what the shaders
// write keeps a flat or gently graded colour at its true brightness on average, where rounding would make bands.
TEST_F(PainterTest, HdrLosesNoBrightnessBetweenTheScenesSteps) {
    quality().hdr = true;
    Material& wall = *Wall(10, "shader: unlit, color: [0, 0, 0]").materials[0];
    // White is 127.5 steps, so 38.25 steps are 0.3, or 76.5 on the screen. Rounding to step 38
    // would show 76, an error of 0.5 and twice what is allowed; 38.5 and 38.75 would miss by at
    // least as much.
    for (const float steps : {38.25F, 38.5F, 38.75F}) {
        const float authored = steps / 127.5F;
        wall.emission = {authored, authored, authored};
        const Image picture = Look();
        const double sum = std::accumulate(picture.data(), picture.data() + kWidth * kHeight, 0.0,
                                           [](double total, PackedColor pixel) { return total + pixel.g; });
        EXPECT_NEAR(sum / (kWidth * kHeight), authored * 255, 0.25) << "at " << steps << " of the scene's steps";
    }
}

TEST_F(PainterTest, EdgesAreSmoothedBySamplesOrByPostProcessing) {
    if (UnderEmulation()) {
        GTEST_SKIP() << "llvmpipe's generated code for multisampling crashes under qemu's user-mode emulator";
    }
    Node& square = Wall(10, "shader: unlit").node();
    square.SetLocalScale(Vec3(10));
    // The turn about z is applied on the left, after the wall's own rotation, so the square tilts
    // within the picture plane. Its edges then cut across the pixel grid, where level ones could
    // fall between pixels and need no smoothing.
    square.SetRotation(Euler({0, 0, 20}) * square.rotation());
    const auto partlyCovered = [&] {
        const Image picture = Look();
        // The background has no red and the square is full of it, so a middling red is found only
        // where an edge covers a part of a pixel.
        return std::count_if(picture.data(), picture.data() + kWidth * kHeight,
                             [](PackedColor pixel) { return pixel.r > 50 && pixel.r < 205; });
    };
    quality().multisampling = false;
    EXPECT_GT(partlyCovered(), 100);
    // With multisampling and post-processing both off, no pixel may be blended. Turning on
    // multisampling alone then shows that it works without the other.
    post().active = false;
    EXPECT_EQ(partlyCovered(), 0);
    quality().multisampling = true;
    EXPECT_GT(partlyCovered(), 100);
}

TEST_F(PainterTest, WhatIsOutOfSightCastsAShadowUntilShadowsAreOffOrTheSurfaceTakesNone) {
    MeshRenderer& wall = Wall(10, "color: [0.6, 0.6, 0.6], roughness: 1");
    Place(R"(
- {name: Sun, components: [Light]}
- {position: [5, 0, -5], scale: 3, components: [MeshRenderer: {mesh: {shape: box}, materials: [{}]}]})");
    // The two points mirror each other about the middle, and the caster at x = 5 darkens the one
    // at 0.64. Taking the difference cancels the light they share, so 0 means no shadow.
    const auto shade = [&] { return LookAt(0.36F, 0.5F).g - LookAt(0.64F, 0.5F).g; };
    EXPECT_GT(shade(), 0.2F);
    wall.receiveShadows = false;
    EXPECT_NEAR(shade(), 0, 0.01F);
    wall.receiveShadows = true;
    quality().shadows = false;
    EXPECT_NEAR(shade(), 0, 0.01F);
}

// The large caster behind the wall holds the shadow map in place while the small one moves across it.
TEST_F(PainterTest, AShadowFollowsItsCasterThoughTheMapIsKeptWhileNothingMoves) {
    Wall(10, "color: [0.6, 0.6, 0.6], roughness: 1");
    Place(R"(
- {name: Sun, components: [Light]}
- {position: [0, 0, 20], scale: 20, components: [MeshRenderer: {mesh: {shape: box}, materials: [{}]}]}
- {name: Box, position: [5, 0, -5], scale: 3, components: [MeshRenderer: {mesh: {shape: box}, materials: [{}]}]})");
    const auto shade = [&] { return LookAt(0.36F, 0.5F).g - LookAt(0.64F, 0.5F).g; };
    EXPECT_GT(shade(), 0.2F);
    // So small a move of the camera must not lose the shadow, whether or not the map is drawn
    // anew.
    Camera::Main()->node().SetPosition({0.01F, 0, 0});
    EXPECT_GT(shade(), 0.2F);
    // The caster is now on the other side, so the sign turns. A map kept by mistake would still
    // give a positive difference.
    NodeNamed("Box").SetPosition({-5, 0, -5});
    EXPECT_LT(shade(), -0.2F);
}

// A software rasteriser's frame processes the last scene and shows the one before, between its own shadow map and its
// scene: none of them may leave the others any state of its own.
TEST_F(PainterTest, APictureFinishedAFrameLaterLooksAsIfFinishedAtOnce) {
    quality().hdr = true;
    Wall(10, "color: [0.6, 0.6, 0.6], roughness: 1");
    Place(R"(
- {name: Sun, components: [Light]}
- {position: [5, 0, -5], scale: 3, components: [MeshRenderer: {mesh: {shape: box}, materials: [{}]}]}
- {position: [-2, -1, 6], components: [MeshRenderer: {mesh: {shape: sphere}, materials: [{shader: unlit}]}]})");
    Wall(8, "shader: unlit, blend: alpha, color: [1, 0, 0, 0.3]").materials[0]->texture = Bars(4);
    Sprite(5, Blend::Additive, {0, 0.3F, 0, 1});
    TestOverlay overlay;
    overlay.triangles.SetStyle({.texture = Bars(3), .clip = Rect{{0, 0}, {kWidth / 2, kHeight}}});
    AddRectangle(overlay.triangles, {{0, 0}, {kWidth, 40}}, {});
    post().vignetteFade = 0.2F;

    // The scene mixes lit, unlit, blended, additive and clipped drawing, so that state left over
    // from one step would show in another. The comparison is exact, which also means that the
    // dithering must not change from frame to frame.
    const Image atOnce = Look();
    const Image later = ShowAndRead(3);
    EXPECT_TRUE(std::equal(atOnce.data(), atOnce.data() + kWidth * kHeight, later.data()));
}

TEST_F(PainterTest, AModelIsCoarseWhenSmallOrWhenTheFinestLevelIsForbidden) {
    Place(R"(
- name: Model
  position: [0, 0, 2]
  components:
    - DetailGroup: {size: 2}
    - MeshRenderer: {mesh: {shape: box}, coarseMesh: {shape: sphere}, detailGroup: ., materials: [{shader: unlit}]})");
    const auto showsCorner = [&] {
        // This point is on the box's near face, but 0.64 from its axis and so outside the sphere's
        // outline. White there means the fine mesh, the blue background the coarse one. It is
        // projected anew at each call because the model moves.
        const Vec3 corner = Camera::Main()->WorldToScreen(NodeNamed("Model").PointToWorld({0.45F, 0.45F, -0.5F}));
        return LookAt(corner.x / kWidth, corner.y / kHeight).r > 0.5F;
    };
    EXPECT_TRUE(showsCorner());
    quality().maximumLod = 1;
    EXPECT_FALSE(showsCorner());
    quality().maximumLod = 0;
    // The group's size of 2 fills 2 / 18, or 11 %, of the view's height at a distance of 9, and 2
    // / 22, or 9 %, at 11. The change of level has to fall between them.
    NodeNamed("Model").SetPosition({0, 0, 9});
    EXPECT_TRUE(showsCorner());
    NodeNamed("Model").SetPosition({0, 0, 11});
    EXPECT_FALSE(showsCorner());
}

TEST_F(PainterTest, VignettesCloseInFromTheEdgesAndSpareTheOverlay) {
    TestOverlay overlay;
    AddRectangle(overlay.triangles, {{0, 0}, {10, 10}}, {});
    // A blink closes from above and below, so the top goes black while the middle of the left edge
    // stays blue. The fade below closes in from the sides as well.
    post().vignetteBlink = 0.35F;
    EXPECT_THAT(LookAt(0.5F, 0.99F), IsColor(0, 0, 0));
    EXPECT_GT(LookAt(0.05F, 0.5F).b, 0.8F);

    post().vignetteBlink = 0;
    post().vignetteFade = 0.35F;
    EXPECT_THAT(LookAt(0.01F, 0.5F), IsColor(0, 0, 0));
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(0, 0, 1));

    for (float* vignette : {&post().vignetteFade, &post().vignetteBlink}) {
        // Clearing the fade first leaves just one vignette at 1 in each round, as the blink is
        // still 0 in the first. Either alone must blacken the scene, though not the overlay's
        // corner.
        post().vignetteFade = 0;
        *vignette = 1;
        EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(0, 0, 0));
        EXPECT_THAT(LookAt(0.01F, 0.01F), IsColor(1, 1, 1));
    }
}

TEST_F(PainterTest, SepiaAndBlurWorkOnlyWhileTheFeatureIsActive) {
    Wall(10, "shader: unlit, color: [0, 0.7, 0]").materials[0]->texture = Bars(2);
    quality().hdr = true;
    const Image plain = Look();
    EXPECT_GT(Contrast(plain, 90), 0.65F);

    post().blur = 1;
    EXPECT_LT(Contrast(Look(), 90), 0.3F);
    post().sepia = 1;
    const Color toned = LookAt(0.5F, 0.5F);
    EXPECT_TRUE(toned.r > toned.g && toned.g > toned.b && toned.b > 0.05F);

    // Every effect is now at full strength, yet switching the feature off must give the plain
    // picture back, byte for byte.
    post().vignetteBlink = post().vignetteFade = 1;
    post().active = false;
    EXPECT_TRUE(std::equal(plain.data(), plain.data() + kWidth * kHeight, Look().data()));
}

TEST_F(PainterTest, FogAndTheFaderVeilASurface) {
    Material& wall = *Wall(100, "color: [0, 0, 0], emission: [1, 0, 0], roughness: 1").materials[0];
    Environment& air = Environment::Current();
    // Without ambient light the wall gives off only red, so green can come from the fog alone.
    air.ambientSky = air.ambientHorizon = air.ambientGround = {0, 0, 0};
    air.fogColor = {0, 1, 0};
    air.fogDensity = 0.005F;
    air.fogStart = 50;
    air.fogEnd = 150;
    const auto veil = [&](FogMode mode) {
        air.fogMode = mode;
        // Squaring roughly undoes the screen's gamma, so that the result can be compared with the
        // share of fog, which is mixed in linear light.
        return std::pow(LookAt(0.5F, 0.5F).g, 2);
    };
    // Linear fog at 100 is (100 - 50) / (150 - 50) = 0.5. The squared kind has (0.005 * 100)^2 =
    // 0.25 as its exponent, which gives about 0.22.
    EXPECT_NEAR(veil(FogMode::Linear), 0.5F, 0.02F);
    EXPECT_NEAR(veil(FogMode::ExponentialSquared), 1 - std::exp(-0.25F), 0.02F);
    EXPECT_NEAR(veil(FogMode::None), 0, 0.02F);
    // The fog mode is still None here, so the fader must turn the surface to the fog's colour by
    // itself.
    wall.SetFloat("_Fader", 1);
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(0, 1, 0));
}

TEST_F(PainterTest, ThinAirDarkensACopyOfTheSkyAndNotItsOriginal) {
    AddContent("air.yaml", "{type: Material, shader: sky, color: '#3f78c8', floats: {_AtmosphereThickness: 1}}");
    Environment& air = Environment::Current();
    // A loaded material is shared by whoever asks for its name. The change below goes to this
    // copy, and the last check loads the original again to see that it still gives exactly the
    // first colour.
    air.sky = Load<Material>("air")->Copy();
    const Color thick = LookAt(0.5F, 0.95F);
    EXPECT_THAT(LookAt(0.5F, 0.3F), IsColor(air.fogColor.r, air.fogColor.g, air.fogColor.b));

    air.sky->SetFloat("_AtmosphereThickness", 0.2F);
    EXPECT_LT(LookAt(0.5F, 0.95F).b, thick.b - 0.1F);
    air.sky = Load<Material>("air");
    EXPECT_EQ(LookAt(0.5F, 0.95F), thick);
}

TEST_F(PainterTest, LampsLightWhatIsWithinTheirRange) {
    Wall(10, "roughness: 1");
    const Color unlit = LookAt(0.5F, 0.5F);
    Place("[{name: Lamp, components: [Light: {kind: point, range: 40, color: [1, 0, 0]}]}]");
    EXPECT_GT(LookAt(0.5F, 0.5F).r, unlit.r + 0.3F);
    EXPECT_GT(LookAt(0.7F, 0.5F).r, unlit.r + 0.2F);
    // The lamp is at the origin and the wall's nearest point 10 away, so a range of 9 reaches none
    // of it.
    Get<Light>("Lamp").range = 9;
    EXPECT_NEAR(LookAt(0.5F, 0.5F).r, unlit.r, 0.02F);
}

TEST_F(PainterTest, DepthHoldsFromTheCockpitToTheHorizonFarFromTheOrigin) {
    const Ref<Node> rig = Node::Create("Rig");
    NodeNamed("Eye").SetParent(rig);
    Wall(50000, "shader: unlit, color: [0, 1, 0]").node().SetParent(rig);
    // The higher order draws this red wall after the green one, though it is 1 further away. Only
    // a depth buffer that still tells 50000 from 50001 keeps it hidden.
    Wall(50001, "shader: unlit, color: [1, 0, 0], order: 1").node().SetParent(rig);
    Node& near = Wall(0.5F, "shader: unlit").node();
    // At a distance of 0.5 the view is 1 high, so this square covers a tenth of it, in the middle.
    // The other points sampled below miss it.
    near.SetLocalScale(Vec3(0.1F));
    near.SetParent(rig);
    // The rig moves only after its children are attached, so they keep their places before the
    // camera while world coordinates grow large. Near 40000 a float's steps are about 0.004.
    rig->SetPose({30000, 8000, -40000}, Euler({10, 40, 20}));
    const Image picture = Look();
    EXPECT_THAT(ColorAt(picture, 0.5F, 0.5F), IsColor(1, 1, 1));
    for (const float x : {0.1F, 0.3F, 0.7F, 0.9F}) {
        EXPECT_THAT(ColorAt(picture, x, x), IsColor(0, 1, 0));
    }
}

TEST_F(PainterTest, CamerasDrawTheirLayersInTheirOrder) {
    Wall(5, "shader: unlit, color: [1, 0, 0]").node().SetLocalScale(Vec3(5));
    Node& far = Wall(50, "shader: unlit, color: [0, 1, 0]").node();
    far.SetLocalScale(Vec3(10));
    far.SetLayer({1});
    // Clearing only the depth keeps the first camera's picture but forgets how near the red square
    // was, so the green one shows over it although it is ten times as far away.
    Camera& second = *Place("[components: [Camera: {order: 1, clear: depth}]]")->Find<Camera>();
    second.cullingMask = LayerMask::Of({1});
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(0, 1, 0));
    EXPECT_THAT(LookAt(0.5F, 0.7F), IsColor(1, 0, 0));
    EXPECT_THAT(LookAt(0.5F, 0.9F), IsColor(0, 0, 1));
    // Now the second camera draws first, and the main one clears its picture away and shows the
    // nearer red square.
    second.order = -1;
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(1, 0, 0));
}

TEST_F(PainterTest, BatchesBlendFromFarToNearBehindSolidThingsAndShareDrawCalls) {
    Sprite(2, Blend::Alpha, {1, 0, 0, 0.5F});
    Look();
    const int forOne = drawCalls();
    Sprite(3, Blend::Alpha, {0, 1, 0, 0.5F});
    // The nearer sprite was made first, so order of creation would be wrong. From far to near,
    // green over blue gives (0, 0.5, 0.5), and red over that (0.5, 0.25, 0.25).
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(0.5F, 0.25F, 0.25F));
    EXPECT_EQ(drawCalls(), forOne);

    Sprite(1, Blend::Additive, {0, 1, 0, 0.5F});
    Wall(2.5F, "shader: unlit, color: [0, 0, 0]");
    // The black wall hides the green sprite at 3. Red over black gives (0.5, 0, 0), and the
    // additive sprite in front adds 0.5 of green.
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(0.5F, 0.5F, 0));
}

// Lines of text come in one after another, each with new glyphs for the atlas, of which the card is sent only those.
// Then glyphs too many for the atlas make it start afresh, and the card is sent the whole of it at once.
TEST_F(PainterTest, TextLooksTheSameWhetherItsAtlasReachedTheCardInPiecesOrWhole) {
    Place(R"([{name: Canvas, template: ui-canvas, children: [
        {name: Line 0, components: [RectTransform: {pin: 0, position: [40, 600], size: [1200, 100]},
                                    Text: {text: Aerovanta 0123, size: 90}]},
        {name: Line 1, active: false, components: [RectTransform: {pin: 0, position: [40, 470], size: [1200, 120]},
                                                    Text: {text: "Mach 1.4, 9 g!", size: 120, bold: true}]},
        {name: Line 2, active: false, components: [RectTransform: {pin: 0, position: [40, 310], size: [1200, 150]},
                                                    Text: {text: xyz QRST 4567, size: 150, outline: 1}]},
        {name: Line 3, active: false, components: [RectTransform: {pin: 0, position: [40, 170], size: [1200, 130]},
                                                    Text: {text: "[ready] wjkv", size: 100}]},
        {name: Line 4, active: false, components: [RectTransform: {pin: 0, position: [40, 40], size: [1200, 120]},
                                                    Text: {text: "% HUD +-8 ~", size: 110, mono: true}]},
        {name: Huge, active: false, components: [
            RectTransform: {pin: 0, position: [40, 40], size: [1200, 600]},
            Text: {text: ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789, size: 800}]}]}])");
    Look();
    const std::int64_t before = uploadedBytes();
    for (const std::string_view line : {"Line 1", "Line 2", "Line 3", "Line 4"}) {
        NodeNamed(line).SetActive(true);
        // A picture after each line makes its new glyphs go to the card in a batch of their own;
        // showing the lines together would send them at once.
        Look();
    }
    const Image inPieces = Look();
    const std::int64_t piecesBytes = uploadedBytes() - before;

    NodeNamed("Huge").SetActive(true);
    // This picture makes the atlas start afresh. The lines must then be drawn from the new atlas,
    // in which their glyphs may lie elsewhere.
    Look();
    NodeNamed("Huge").SetActive(false);
    const Image whole = Look();
    const std::int64_t wholeBytes = uploadedBytes() - before - piecesBytes;

    EXPECT_LT(piecesBytes, wholeBytes / 4);
    int lit = 0;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            lit += inPieces.At(x, y).r > 128 ? 1 : 0;
            differing += inPieces.At(x, y) == whole.At(x, y) ? 0 : 1;
        }
    }
    // Guards the comparison below, which two empty pictures would pass as well.
    EXPECT_GT(lit, 2000) << "the text is drawn";
    EXPECT_EQ(differing, 0);
}

TEST_F(PainterTest, AnOverlayIsClipped) {
    TestOverlay overlay;
    // The clip starts 50 pixels left of the screen. Bringing it inside must move that edge alone:
    // if the width of 210 were kept, the clip would end at 210 instead of 160.
    overlay.triangles.SetStyle({.clip = Rect{{-50, 0}, {160, 90}}});
    AddRectangle(overlay.triangles, {{0, 0}, {kWidth, kHeight}}, {});
    EXPECT_THAT(LookAt(0.4F, 0.4F), IsColor(1, 1, 1));
    EXPECT_THAT(LookAt(0.6F, 0.4F), IsColor(0, 0, 1));
    EXPECT_THAT(LookAt(0.4F, 0.6F), IsColor(0, 0, 1));
}

TEST_F(PainterTest, AScreenOfAnyShapeBreaksNothing) {
    Wall(10, "shader: unlit, color: [1, 0, 0]");
    quality().renderScale = 0.5F;
    // A window may have no area at all, and half of a single pixel must not round down to an empty
    // scene. The picture is then at least one pixel wide, and rays stay finite although the aspect
    // ratio has a zero in it.
    for (const auto& [width, height] : {std::pair{0, 0}, {1, kHeight}, {kWidth, 0}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(Look().width(), std::max(width, 1));
        EXPECT_TRUE(IsFinite(Camera::Main()->ScreenRay({}).direction));
    }
    Screen::SetSize(kWidth, kHeight);
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(1, 0, 0));
}

TEST_F(PainterTest, AShaderThatDoesNotCompileIsOneErrorAndTheRestIsDrawn) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "shaders");
    std::ofstream(folder / "shaders/broken.glsl") << "void main() { nonsense; }";
    Service<Content>().index().AddFolder(folder / "");
    Wall(5, "shader: broken");
    Wall(10, "shader: unlit");
    // Two pictures are drawn before the errors are taken, so a single entry shows that the failure
    // is reported once and not in each frame. The wall behind must show through where the broken
    // one is left out.
    Look();
    EXPECT_THAT(LookAt(0.5F, 0.5F), IsColor(1, 1, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'broken' does not compile")));
    // A shader that does not exist is refused as soon as the material is made, unlike one that
    // fails to compile, which is only logged.
    EXPECT_THROW(Wall(5, "shader: missing"), ContentError);
}

}  // namespace
}  // namespace engine
