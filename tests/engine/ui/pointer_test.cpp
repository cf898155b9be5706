/*
 * Feeds presses, moves, releases and scrolling to the input service and checks which nodes answer,
 * and in what order. Several inputs may be handed over before a frame runs; RunFrames then lets
 * the interface deal with them. Recorders write down the gestures that reach their node, while
 * probes count the events of buttons and drop-downs. What a pointer hits depends on the layout, so
 * positions are taken from the bounds of nodes that are already laid out.
 */
#include "ui_test.h"

namespace engine {
namespace {

// Notes gestures as words in the order of their arrival. Drag movement is summed up instead, so
// the number of moves does not change the text that tests compare.
class Recorder final : public Component, public IPressHandler, public IDragHandler {
public:
    std::string heard;
    Vec2 travelled;

    void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard += "click "; }
    void OnBeginDrag(const PointerEvent& /*event*/) override { heard += "begin "; }
    void OnDrag(const PointerEvent& event) override { travelled += event.delta; }
    void OnEndDrag(const PointerEvent& /*event*/) override { heard += "end "; }
};

class PointerTest : public UiTest {
protected:
    // Splits the canvas at x = 640 and puts a recorder on either side. The two references are
    // empty until this has run.
    void PlaceHalves() {
        PlaceOnCanvas(R"([{name: Left, components: [RectTransform: {anchorMin: 0, anchorMax: [0.5, 1]}]},
                          {name: Right, components: [RectTransform: {anchorMin: [0.5, 0], anchorMax: 1}]}])");
        left = NodeNamed("Left").Add<Recorder>();
        right = NodeNamed("Right").Add<Recorder>();
    }

    Ref<Recorder> left;
    Ref<Recorder> right;
};

TEST_F(PointerTest, EachFingerKeepsToTheNodeThatItPressed) {
    PlaceHalves();
    const Ref<Recorder> alsoRight = NodeNamed("Right").Add<Recorder>();
    input.Press(1, {100, 100});
    input.Press(2, {900, 100});
    // Finger 2 travels two pixels in all and still clicks. Finger 1 goes on to the other half,
    // which turns its press into a drag and costs it the click.
    input.Move(1, {103, 100});
    input.Move(2, {902, 100});
    input.Move(1, {1000, 150});
    input.Release(2, {902, 100});
    input.Release(1, {1000, 160});
    RunFrames();
    EXPECT_EQ(left->heard, "down begin up end ");
    // The way counts from the press at 100, 100 to the release at 1000, 160, so neither the first
    // small step nor the movement that comes with the release is lost.
    EXPECT_EQ(left->travelled, Vec2(900, 60));
    EXPECT_EQ(right->heard, "down up click ");
    // Two handlers on one node hear the same gestures.
    EXPECT_EQ(alsoRight->heard, right->heard);
}

TEST_F(PointerTest, NothingStaysHeldWhenItsNodeHidesOrTheFocusGoes) {
    PlaceHalves();
    input.Press(1, {100, 100});
    input.Press(2, {900, 100});
    RunFrames();
    // Hiding the node must end its press with an up and no click. The release that follows comes
    // too late to add anything, and the cancelled touches end the other press in the same way.
    NodeNamed("Left").SetActive(false);
    input.Release(1, {100, 100});
    input.CancelTouches();
    RunFrames();
    EXPECT_EQ(left->heard, "down up ");
    EXPECT_EQ(right->heard, "down up ");
}

TEST_F(PointerTest, WhatLiesOnTopOrAboveDecidesWhetherAButtonAnswers) {
    PlaceOnCanvas(R"([{name: Box, components: [Group], children: [{name: Button, template: ui-button}]},
                      {name: Label, template: ui-label, components: [RectTransform: {size: 300}]}])");
    // The cover starts hidden; once shown, it lies over the whole button without being related to
    // it.
    Place("[{name: Cover, template: ui-canvas, active: false, children: [{name: Dim, template: ui-backdrop}]}]");
    const Probe<> clicks(Get<Button>("Button").click);
    // The probe's count goes on rising through the test, so an answer is a rise during this one
    // tap.
    const auto answers = [&] {
        const int before = clicks.count();
        Tap("Button");
        return clicks.count() > before;
    };
    // The label comes after the box in the canvas, yet taps are expected to pass through it to the
    // button.
    EXPECT_TRUE(answers());
    // The flags are lowered one at a time and raised again, so that a failure points to the one
    // that did not work.
    for (bool* flag :
         {&Get<Group>("Box").interactable, &Get<Group>("Box").blocksInput, &Get<Button>("Button").interactable}) {
        *flag = false;
        EXPECT_FALSE(answers());
        *flag = true;
    }
    Get<Raycaster>("Canvas").SetEnabled(false);
    EXPECT_FALSE(answers());
    Get<Raycaster>("Canvas").SetEnabled(true);

    NodeNamed("Cover").SetActive(true);
    EXPECT_FALSE(answers());
    // A lower sort order puts the cover beneath the other canvas, so it no longer takes the tap
    // although it is still active.
    Get<Canvas>("Cover").sortOrder = -1;
    EXPECT_TRUE(answers());
}

TEST_F(PointerTest, ATriggerTakesOnlyTheGesturesThatItHasBindingsFor) {
    PlaceOnCanvas(R"([{name: Lamp, active: false},
        {name: Pad, children: [{name: Key, components: [EventTrigger: {
           pointerDown: [{on: Lamp, set: active, to: true}], pointerUp: [{on: Lamp, set: active, to: false}]}]}]}])");
    // The key handles down and up but has no drag bindings, so drags should pass to its parent,
    // where this recorder waits.
    const Ref<Recorder> pad = NodeNamed("Pad").Add<Recorder>();
    input.Press(0, {100, 100});
    RunFrames();
    EXPECT_TRUE(NodeNamed("Lamp").activeSelf());
    input.Move(0, {200, 100});
    RunFrames();
    // Once the pointer has moved 100 pixels, the pad takes over the drag and the key gets its up
    // at once, before the finger is lifted.
    EXPECT_FALSE(NodeNamed("Lamp").activeSelf());
    input.Release(0, {200, 100});
    RunFrames();

    Get<EventTrigger>("Key").SetEnabled(false);
    Tap({100, 100});
    // The first two words come from the drag. The rest come from the tap after the trigger was
    // disabled, when the pad receives the whole gesture.
    EXPECT_EQ(pad->heard, "begin end down up click ");
}

TEST_F(PointerTest, AListScrollsWithinItsEndsAndItsHiddenRowsCannotBeTouched) {
    PlaceOnCanvas("[{name: List, template: ui-scroll-list, components: [RectTransform: {size: 200}]}]");
    for (int row = 0; row < 6; ++row) {
        Clone(*Load<Node>("ui-button"), NodeNamed("Content"))->SetName(fmt::format("Row {}", row));
    }
    RunFrames();
    const Probe<> first(Get<Button>("Row 0").click);
    const Probe<> last(Get<Button>("Row 5").click);
    // Row 5 exists but lies below the visible part of the list, so a tap on its place must not
    // reach it.
    Tap("Row 5");
    EXPECT_EQ(last.count(), 0);

    // Kept from before the drag, because the row moves away with the content.
    const Vec2 start = BoundsOf("Row 0").center();
    input.Press(0, start);
    input.Move(0, start + Vec2(0, 25));
    RunFrames();
    // The list is 200 high about the centre, so its top is at 460, and the content follows the
    // finger by 25.
    EXPECT_NEAR(BoundsOf("Row 0").max.y, 485, 0.01);
    input.Release(0, start + Vec2(0, 25));
    RunFrames(5);
    EXPECT_GT(BoundsOf("Row 0").max.y, 490) << "it glides on";
    // The drag began on this row's button, and must not count as a click on it.
    EXPECT_EQ(first.count(), 0);

    // Scrolls far past the end; a second is enough to settle, with the last row resting on the
    // lower edge at 260. There the same tap that failed before works.
    input.Scroll(-20, {640, 360});
    RunSeconds(1);
    EXPECT_NEAR(BoundsOf("Row 5").min.y, 260, 0.01);
    Tap("Row 5");
    EXPECT_EQ(last.count(), 1);
}

TEST_F(PointerTest, ADropDownOpensOverItsNeighboursAndReportsOnlyThePlayersChanges) {
    PlaceOnCanvas(
        R"([{name: Choice, template: ui-dropdown, components: [Dropdown: {options: [gallery-day, gallery-night]}]},
                      {name: Below, template: ui-button, components: [RectTransform: {position: [0, -100], size: [600, 120]}]}])");
    auto& dropdown = Get<Dropdown>("Choice");
    const Probe<int> changes(dropdown.changed);
    const Probe<> below(Get<Button>("Below").click);
    // An index beyond the two options is held to the last one, and being silent it must not reach
    // the probe.
    dropdown.SetValueSilently(7);
    EXPECT_EQ(dropdown.value(), 1);

    // The first choice is already set and reports nothing, so the single change is the one to 0.
    for (const char* row : {"gallery-night", "gallery-day"}) {
        Tap("Choice");
        Tap(row);
    }
    EXPECT_THAT(changes.values(), testing::ElementsAre(0));
    EXPECT_EQ(dropdown.caption->text(), "Day");

    Tap("Choice");
    // This point lies within the button below, which spans 340 to 940 by 200 to 320, but outside
    // the open list. The tap closes the list and is used up by that.
    Tap({360, 260});
    EXPECT_FALSE(dropdown.list->activeSelf());
    EXPECT_EQ(below.count(), 0);
}

}  // namespace
}  // namespace engine
