/*
 * Builds small interface scenes, has the interface system fill a triangle batch, and judges the
 * drawing by area, bounding box, texture runs and vertex colours, without rendering any pixels. A
 * test places nodes, changes a component through Get, and draws again to see the effect. The
 * fixture owns one batch that is cleared and refilled on each draw, so references and spans into
 * it describe the latest draw alone. A canvas unit starts out as one pixel and y grows upwards, so
 * expected areas follow from the sizes in the scene text.
 */
#include "engine/ui/ui_system.h"
#include "ui_test.h"

namespace engine {
namespace {

class DrawingTest : public UiTest {
protected:
    // Hands out the member batch itself, not a copy. DrawAndMeasure and TexturedAndPlainAreas call
    // this too, so finish with a span or reference before calling any of the three again.
    const TriangleBatch& Draw() {
        m_batch.Clear();
        Service<UiSystem>().DrawOverlay(m_batch);
        return m_batch;
    }

    /// The area of the triangles, and the box around them.
    std::pair<float, Rect> DrawAndMeasure() {
        const TriangleBatch& batch = Draw();
        float area = 0;
        // The box starts inside out so that the first vertex sets both corners. An empty batch
        // leaves it that way, with an area of 0.
        Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
        const auto at = [&](std::size_t i) { return batch.vertices()[batch.indices()[i]].position; };
        for (std::size_t i = 0; i < batch.indices().size(); ++i) {
            // Half the length of the cross product is a triangle's area whatever its winding:
            // sides of 100 at a right angle give 5000, and two such triangles a square of 10000.
            // The work happens at the first index of a triangle, and the other two add 0, so i + 2
            // stays within the indices. Overlapping triangles are counted twice.
            area += i % 3 == 0 ? glm::length(glm::cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2 : 0;
            box = {glm::min(box.min, Vec2(at(i))), glm::max(box.max, Vec2(at(i)))};
        }
        return {area, box};
    }

    /// The area drawn with and without reading a texture, and checks that what reads none has `color`.
    std::pair<float, float> TexturedAndPlainAreas(const PackedColor& color) {
        const TriangleBatch& batch = Draw();
        std::pair<float, float> areas;
        for (const TriangleBatch::Run& run : batch.runs()) {
            // Steps from triangle to triangle, which relies on a run's index count being a
            // multiple of three.
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                const auto at = [&](std::uint32_t k) { return batch.vertices()[batch.indices()[i + k]].position; };
                (run.style.texture ? areas.first : areas.second) +=
                    glm::length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2;
                // The colour is read from the first corner of the triangle, and a triangle that
                // reads a texture passes whatever its colour.
                EXPECT_TRUE(run.style.texture || batch.vertices()[batch.indices()[i]].color == color);
            }
        }
        return areas;
    }

private:
    TriangleBatch m_batch;
};

TEST_F(DrawingTest, AFillCoversItsShareFromItsOwnSide) {
    PlaceOnCanvas("[{name: Gauge, components: [RectTransform: {pin: 0, size: 100}, Picture: {texture: disc}]}]");
    using enum Picture::FillMode;
    // The expected edges stand in the order right, bottom, left, top, unlike the arguments of
    // Spans. Clockwise starts at the top: a quarter is the upper right square from 50 to 100 both
    // ways, while 0.625 is 225 degrees, which just reaches the lower left corner, so the box is
    // already the full one and the area alone, 6250, tells it from a whole picture.
    for (const auto& [mode, fill, right, bottom, left, top] :
         {std::tuple(Clockwise, 0.25F, 100, 50, 50, 100), std::tuple(Clockwise, 0.625F, 100, 0, 0, 100),
          std::tuple(Horizontal, 0.3F, 30, 0, 0, 100)}) {
        Get<Picture>("Gauge").fillMode = mode;
        Get<Picture>("Gauge").SetFill(fill);
        const auto [area, box] = DrawAndMeasure();
        EXPECT_NEAR(area, fill * 10000, 1);
        EXPECT_THAT(box, Spans(left, bottom, right, top));
    }
}

TEST_F(DrawingTest, ASlicedFrameLeavesOutItsClearMiddleAndReadsItsPictureOnlyWhereItVaries) {
    PlaceOnCanvas(R"([{name: Frame, components: [RectTransform: {size: 100},
                                                 Picture: {texture: panel-round, slice: 10, color: "#80c0ff"}]}])");
    // This panel has something to show in its middle, so the nine slices together cover the full
    // 10000.
    EXPECT_NEAR(DrawAndMeasure().first, 100 * 100, 1);

    // A chamfered panel's straight edges and middle are plain, in its colour; only its corners read the picture.
    Get<Picture>("Frame").texture = Load<Texture>("panel-chamfer");
    Get<Picture>("Frame").slice = 13;
    // Four corners of 13 by 13 make 676. The call also checks that the plain triangles carry the
    // picture's colour, #80c0ff being 128, 192, 255.
    EXPECT_NEAR(TexturedAndPlainAreas({128, 192, 255, 255}).first, 4 * 13 * 13, 1);

    Get<Picture>("Frame").texture = Load<Texture>("panel-round-line");
    Get<Picture>("Frame").slice = 10;
    // With a clear middle, the 80 by 80 units inside the 10 wide border must be missing, which
    // leaves 3600.
    EXPECT_NEAR(DrawAndMeasure().first, 100 * 100 - 80 * 80, 1);
}

TEST_F(DrawingTest, APictureLeavesOutItsClearCellsButNoneOfWhatShows) {
    PlaceOnCanvas("[{name: Ring, components: [RectTransform: {pin: 0, size: 200}, Picture: {texture: ring}]}]");
    const Image& ring = Get<Picture>("Ring").texture->image();
    for (const float fill : {1.0F, 0.5F}) {
        Get<Picture>("Ring").fillMode = Picture::FillMode::Horizontal;
        Get<Picture>("Ring").SetFill(fill);
        const auto [area, box] = DrawAndMeasure();
        // At least a fifth of the filled part must be saved: the limit is 32000 for the whole ring
        // and 16000 for half of it. The box below must still reach the edges, so that the saving
        // is not made by trimming the outline.
        EXPECT_LT(area, 0.8F * fill * 200 * 200);
        EXPECT_THAT(box, Spans(0, 0, 200 * fill, 200));

        // Each quad of the batch is a rectangle here; every visible pixel within the fill must fall in one.
        std::vector<Rect> quads;
        const std::span<const BatchVertex> vertices = Draw().vertices();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            // Vertices i and i + 2 are opposite corners of a quad. Taking the minimum and maximum
            // makes the rectangle valid whichever of them comes first.
            quads.push_back({glm::min(Vec2(vertices[i].position), Vec2(vertices[i + 2].position)),
                             glm::max(Vec2(vertices[i].position), Vec2(vertices[i + 2].position))});
        }
        for (int y = 0; y < ring.height(); ++y) {
            for (int x = 0; x < ring.width() * fill; ++x) {
                // Image rows count from the top and canvas units from the bottom, hence the flip,
                // and the half moves to the pixel's centre. In an image of 4 by 4, pixel 0, 0
                // would lie at 25, 175.
                const Vec2 point =
                    Vec2(x + 0.5F, ring.height() - y - 0.5F) * 200.0F / Vec2(ring.width(), ring.height());
                const bool drawn = std::any_of(quads.begin(), quads.end(), [&](const Rect& quad) {
                    return glm::all(glm::greaterThanEqual(point, quad.min)) &&
                           glm::all(glm::lessThanEqual(point, quad.max));
                });
                // A clear pixel may be drawn or not, but a visible one must be covered. The
                // assertion stops at the first gap, which keeps one missing cell from filling the
                // log.
                ASSERT_TRUE(ring.At(x, y).a == 0 || drawn) << x << ", " << y << " at fill " << fill;
            }
        }
    }

    // Turned, quads split in different places would not meet exactly, so it is drawn whole.
    Get<Picture>("Ring").SetFill(1);
    Get<Picture>("Ring").node().SetLocalRotation(glm::angleAxis(glm::radians(30.0F), Vec3(0, 0, 1)));
    // The fill was set back to 1 because the loop leaves it at a half; the full square is then
    // 40000.
    EXPECT_NEAR(DrawAndMeasure().first, 200 * 200, 1);
}

TEST_F(DrawingTest, APictureReadsNoneOfItsCellsOfOneColour) {
    PlaceOnCanvas(
        R"([{name: Disc, components: [RectTransform: {size: 200}, Picture: {texture: disc, color: "#80c0ff"}]}])");
    const auto [textured, plain] = TexturedAndPlainAreas({128, 192, 255, 255});
    EXPECT_GT(plain, 0.3F * 200 * 200);
    EXPECT_GT(textured, 0.1F * 200 * 200);
    // One measure walks the runs and the other the plain index list, so equal sums show that the
    // runs cover the whole batch.
    EXPECT_NEAR(textured + plain, DrawAndMeasure().first, 1);
}

TEST_F(DrawingTest, ALargeFillReadsNoTextureWhileSmallOnesShareTheAtlas) {
    PlaceOnCanvas(R"([{name: Swatch, components: [RectTransform: {size: 100}, Picture: {}]},
                      {name: Dim, components: [RectTransform: {size: 400}, Picture: {}]}])");
    const std::span<const TriangleBatch::Run> runs = Draw().runs();
    // Neither picture names a texture, so size alone makes the difference: 100 units read one and
    // 400 do not. The count is asserted first because runs[1] is read below.
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_TRUE(runs[0].style.texture);
    EXPECT_FALSE(runs[1].style.texture);
}

TEST_F(DrawingTest, TextKeepsToItsSideAndShrinksToFit) {
    PlaceOnCanvas(R"([{name: Label, components: [RectTransform: {pin: 0, position: 300, size: 100},
                                                 Text: {text: HHHHHHHHHH, size: 40, align: right}]}])");
    Rect box = DrawAndMeasure().second;
    // The label's rectangle spans 300 to 400 both ways. Ten letters of size 40 do not fit in 100
    // units, so right-aligned text ends at 400 and runs out past the left side; shrinking must
    // bring its left edge back to 300.
    EXPECT_NEAR(box.max.x, 400, 5);
    EXPECT_NEAR(box.center().y, 350, 1.5);
    EXPECT_LT(box.min.x, 200);

    Get<Text>("Label").overflow = Text::Overflow::Shrink;
    EXPECT_NEAR(DrawAndMeasure().second.min.x, 300, 2);
}

TEST_F(DrawingTest, PanelsSideBySideShareTheDrawCallsOfOneAndFadeWithTheirGroups) {
    PlaceOnCanvas(R"([{name: Outer, components: [Group: {alpha: 0.5}], children: [
        {name: Gear, template: ui-icon-button},
        {name: Label, components: [Group: {alpha: 0.5}, Text: {text: Last, outline: 1, opacity: 0.5}]}]},
      {name: Row, components: [Group: {alpha: 0}], children: [
        {name: A, template: ui-icon-button, components: [RectTransform: {position: [-300, 0]}]},
        {name: B, template: ui-icon-button, components: [RectTransform: {position: [200, 0]}]},
        {name: C, template: ui-icon-button, components: [RectTransform: {position: [300, 100]}]}]}])");
    // A panel's plain middle lies between the picture's edges and the icon over it.
    const std::size_t forOne = Draw().runs().size();
    EXPECT_LE(forOne, 3U);
    // The last vertices belong to the label, as Row is at 0 and adds nothing. Its two groups and
    // its own opacity multiply: 255 * 0.5 * 0.5 * 0.5 is about 32.
    EXPECT_NEAR(Draw().vertices().back().color.a, 32, 1);

    Get<Group>("Outer").alpha = 0;
    Get<Group>("Row").alpha = 1;
    // Three buttons now show in place of one button and a label, and may not need more runs than
    // those did.
    EXPECT_LE(Draw().runs().size(), forOne);
    Get<Group>("Row").alpha = 0;
    // An alpha of 0 must leave no triangles at all, not merely transparent ones.
    EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawingTest, AGradientIsDrawnAsPlainBandsThatMatchItsTexels) {
    PlaceOnCanvas(
        "[{name: Shade, components: [RectTransform: {pin: 0, size: [640, 100]}, Picture: {texture: fade-left}]}]");
    const TriangleBatch& batch = Draw();
    ASSERT_EQ(batch.runs().size(), 1U);
    EXPECT_FALSE(batch.runs()[0].style.texture);
    // Far fewer bands than texels, and along them the colour at each texel's centre is within a step of the texel's.
    const Image& picture = Get<Picture>("Shade").texture->image();
    // A band has four vertices, so this asks for fewer than half as many bands as texels: for a
    // picture 64 wide, under 128 vertices or 32 bands.
    EXPECT_LT(batch.vertices().size(), 4U * picture.width() / 2);
    // Finds the band that holds x and blends the alpha of its left and right edges, as the
    // rasteriser would. It relies on a quad's first two vertices being its left and right ends,
    // and gives 0 where no band lies. It reads the batch by reference, so it must not be used
    // after another Draw.
    const auto alphaAt = [&](float x) {
        for (std::size_t i = 0; i + 3 < batch.vertices().size(); i += 4) {
            const float left = batch.vertices()[i].position.x;
            const float right = batch.vertices()[i + 1].position.x;
            if (x >= left && x <= right) {
                const float t = (x - left) / (right - left);
                return glm::mix(static_cast<float>(batch.vertices()[i].color.a),
                                static_cast<float>(batch.vertices()[i + 1].color.a), t);
            }
        }
        return 0.0F;
    };
    for (int x = 0; x < picture.width(); ++x) {
        // Turns a texel's centre into canvas units over the 640 wide picture; with 64 texels, the
        // first centre would be at 5.
        EXPECT_NEAR(alphaAt((x + 0.5F) * 640 / picture.width()), picture.At(x, 0).a, 1.5F) << x;
    }

    // A picture whose rows differ is no gradient.
    Get<Picture>("Shade").texture = Load<Texture>("disc");
    EXPECT_TRUE(Draw().runs()[0].style.texture);
}

TEST_F(DrawingTest, AFullAtlasStartsAfreshWithoutLosingAGlyph) {
    PlaceOnCanvas("[{name: Label, components: [Text: {text: ABCDEFGHIJKLMNOPQRSTUVWXYZ}]}]");
    // Twenty-five sizes of 26 large letters ask for up to 650 different glyphs, to use up the
    // atlas within one test.
    for (float size = 150; size < 200; size += 2) {
        Get<Text>("Label").size = size;
        const std::span<const BatchVertex> vertices = Draw().vertices();
        ASSERT_EQ(vertices.size(), 26U * 4);
        // The last vertex and the one two before it are opposite corners of the final glyph. Equal
        // texture coordinates would mean that it reads a single point instead of its letter.
        EXPECT_NE(vertices.back().uv, vertices[vertices.size() - 2].uv) << size;
    }
}

TEST_F(DrawingTest, WindowsAndScalesOfNoSizeBreakNothing) {
    PlaceOnCanvas(
        R"([{name: Flat, template: ui-dropdown, scale: [1, 0, 1], components: [Dropdown: {options: [gallery-day]}]},
                      {name: Choice, template: ui-dropdown, components: [Dropdown: {options: [gallery-day]}]}])");
    // Flat has no height through its scale, and the first window has no size at all, so a division
    // by either would show up as an infinite or undefined position.
    for (const auto& [width, height] : {std::pair(0, 0), std::pair(4000, 2), std::pair(1280, 720)}) {
        Screen::SetSize(width, height);
        // The tap sends a pointer through the same degenerate sizes and runs the frames in which
        // the layout follows the new window.
        Tap(Vec2());
        for (const BatchVertex& vertex : Draw().vertices()) {
            ASSERT_TRUE(IsFinite(vertex.position));
        }
    }
}

}  // namespace
}  // namespace engine
