/*
 * Checks where nodes end up on the screen and how text breaks into lines. Scenes are written as
 * text, placed and laid out by running frames, and then compared with rectangles worked out by
 * hand from the anchors, pivots, sizes and window. The text tests need no scene: they lay out a
 * string directly and read back its glyphs.
 */
#include "ui_test.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheReferenceFitsEveryWindowAndCornersKeepToTheirCorner) {
    PlaceOnCanvas("[{name: Corner, components: [RectTransform: {pin: [1, 0], position: [-20, 10], size: [100, 50]}]}]");
    Screen::SetSize(2400, 1080);
    // The scale is the smaller of 2400 / 1280 and 1080 / 720, so 1.5, and the canvas is 1600 by
    // 720 units about its centre. The corner node's right edge is 20 units in, at 1580 * 1.5 =
    // 2370 pixels, and its lower edge at 10 * 1.5 = 15.
    EXPECT_THAT(Get<RectTransform>("Canvas").rect(), Spans(-800, -360, 800, 360));
    EXPECT_THAT(BoundsOf("Corner"), Spans(2220, 15, 2370, 90));
    EXPECT_EQ(Get<RectTransform>("Corner").PositionInCanvas(), Vec2(780, -350));
    EXPECT_LT(glm::distance(Get<Canvas>("Canvas").ScreenToLocal({2400, 0}), Vec2(800, -360)), 0.01F);

    Screen::SetSize(640, 480);
    // Now the width is the tighter side: 640 / 1280 gives 0.5, and the canvas grows to 960 units
    // high instead of cutting off the reference.
    EXPECT_THAT(Get<Canvas>("Canvas").rect(), Spans(-640, -480, 640, 480));
    EXPECT_THAT(BoundsOf("Corner"), Spans(580, 5, 630, 30));
}

TEST_F(LayoutTest, AnchorsStretchAndNodesTurnAndScaleAboutThePivotAlsoInAClone) {
    PlaceOnCanvas(R"([{name: Plain, children: [
        {name: Band, components: [RectTransform: {anchorMin: [0.5, 0], anchorMax: [1, 0], pivot: [0, 0], size: [-40, 60]}]},
        {name: Needle, rotation: [0, 0, 90], scale: 2, components: [RectTransform: {pivot: [0, 0.5], size: [50, 10]}]}]}])");
    // A node without a RectTransform passes on the whole rectangle of its parent.
    EXPECT_THAT(BoundsOf("Plain"), Spans(0, 0, 1280, 720));
    // The needle's pivot sits at the canvas centre, 640, 360. Scaled, it is 100 by 20, and turned
    // by 90 degrees it rises from there to 460 and reaches 10 to either side.
    EXPECT_THAT(BoundsOf("Needle"), Spans(630, 360, 650, 460));
    Clone(NodeNamed("Band"), NodeNamed("Plain"))->SetName("Copy");
    // The anchors span the right half, 640 units, and a size of -40 takes 40 off that, which gives
    // 640 to 1240. The vertical anchors coincide, so there the size is the height itself.
    EXPECT_THAT(BoundsOf("Copy"), Spans(640, 0, 1240, 60));
}

TEST_F(LayoutTest, ACanvasInTheWorldIsWhereTheCameraSeesIt) {
    Place(R"([{name: Eye, position: [5000, 0, 0], components: [Camera: {fieldOfView: 90}]},
              {name: Sign, position: [5000, 0, 10], scale: 0.1,
               components: [Canvas: {mode: world}, Raycaster, RectTransform: {size: [100, 50]}, Button]}])");
    const Probe<> clicks(Get<Button>("Sign").click);
    // At a distance of 10, a field of 90 degrees is 20 world units high, so a unit is 36 pixels.
    // The sign measures 10 by 5 units, hence 360 by 180 pixels about the centre.
    EXPECT_THAT(BoundsOf("Sign"), Spans(460, 270, 820, 450));
    Tap({470, 280});
    Tap({450, 280});
    // Half the sign is 5 units long; turned by 60 degrees it reaches about 4.3 towards the camera,
    // which is just 2 away.
    NodeNamed("Sign").SetPose({5000, 1, 2}, Euler({0, 60, 0}));
    EXPECT_FALSE(PlacementOf(NodeNamed("Sign"))->IsInView(0)) << "it reaches behind the camera";
    NodeNamed("Sign").SetPose({5000, 0, 10}, {});
    NodeNamed("Eye").SetRotation(Euler({0, 180, 0}));
    // The sign is back in place but the camera looks the other way, so this tap must miss it, as
    // the one at 450 did just outside its left edge. One click is left, from 470.
    Tap({640, 360});
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(LayoutTest, RowsAndColumnsLineUpTheirActiveChildren) {
    PlaceOnCanvas(R"([{name: List,
        components: [RectTransform: {pin: [0, 1], size: [300, 0]}, Column: {spacing: 10, padding: 5, stretch: true, fit: true}],
        children: [
          {name: First, components: [RectTransform: {size: [0, 40]}, Row: {spacing: 10, share: true, stretch: true}],
           children: [{name: Left, components: [RectTransform]}, {name: Right, components: [RectTransform]}]},
          {name: Hidden, active: false, components: [RectTransform: {size: 500}]},
          {name: Second, components: [RectTransform: {size: [0, 20]}, Row: {align: [1, 0]}],
           children: [{name: Last, components: [RectTransform: {size: [30, 10]}]}]}]}])");
    // The fitted height is 5 + 40 + 10 + 20 + 5 = 80 below the top at 720. The inactive child
    // counts neither with its 500 units nor with a gap.
    EXPECT_THAT(BoundsOf("List"), Spans(0, 640, 300, 720));
    // The row is 290 wide inside the padding. Less the gap of 10, its two children get 140 each,
    // so the second starts at 5 + 140 + 10 = 155.
    EXPECT_THAT(BoundsOf("Right"), Spans(155, 675, 295, 715));
    EXPECT_THAT(BoundsOf("Last"), Spans(265, 645, 295, 655));
}

TEST_F(LayoutTest, ALabelInARowTakesTheRoomOfItsTerm) {
    AddContent("templates/bad-term.yaml", "{template: ui-label, components: [LocalizedText: {term: no-such-term}]}");
    // An unknown term must fail when the template loads, before a label could show it.
    EXPECT_THROW(Load<Node>("bad-term"), ContentError);

    PlaceOnCanvas(R"([{name: Line, components: [RectTransform, Row: {fit: true}],
                       children: [{name: Label, template: ui-label, components: [LocalizedText: {term: gallery-day}]}]}])");
    EXPECT_EQ(Get<Text>("Label").text(), "Day");
    EXPECT_NEAR(BoundsOf("Line").width(), 40, 6);
}

// Writes the laid-out glyphs as text, with a bar where the pen moves to another line and a star
// for a character beyond ASCII. Spaces have no glyph and so do not appear. The extra tenth of a
// character keeps rounding from breaking a line that fits exactly.
std::string LinesOf(std::string_view text, float charactersWide) {
    TextLayout layout;
    layout.Set(text, {.mono = true, .wrapWidth = (charactersWide + 0.1F) * Font::Get(false, true).Advance('a')});
    std::string lines;
    for (std::size_t i = 0; i < layout.glyphs().size(); ++i) {
        const TextLayout::Glyph& glyph = layout.glyphs()[i];
        lines += i > 0 && glyph.pen.y != layout.glyphs()[i - 1].pen.y ? "|" : "";
        lines += glyph.character < 128 ? static_cast<char>(glyph.character) : '*';
    }
    return lines;
}

TEST(TextLayoutTest, DigitsAreEquallyWideSoThatReadoutsStandStill) {
    const Font& font = Font::Get(true, false);
    for (const char digit : std::string_view("123456789")) {
        EXPECT_EQ(font.Advance(digit), font.Advance('0')) << digit;
    }
}

TEST(TextLayoutTest, BreaksAtSpacesCutsLongWordsAndSurvivesBadBytes) {
    // "one two" is exactly seven characters with its space, so it stays together at 7 and breaks
    // at 6.
    EXPECT_EQ(LinesOf("one two three", 7), "onetwo|three");
    EXPECT_EQ(LinesOf("one two three", 6), "one|two|three");
    EXPECT_EQ(LinesOf("abcdefg\nh", 3), "abc|def|g|h");
    // With no room at all, a line still takes one character, so the layout comes to an end.
    EXPECT_EQ(LinesOf("ab", 0), "a|b");
    // The degree sign becomes a star here, while the question marks come from the layout: one for
    // the stray byte, and one for the two bytes of a sequence that is cut short.
    EXPECT_EQ(LinesOf("90° \xFFx\xE2\x82", 20), "90*?x?");
}

}  // namespace
}  // namespace engine
