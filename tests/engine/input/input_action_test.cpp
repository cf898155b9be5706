/*
 * Feeds control values into the Input service and checks which callbacks the actions of a small
 * JSON asset raise. Set changes a control and then lets game time pass, because actions respond as
 * frames run. Probes attached to an action's events record what was raised, and they count only
 * from their own creation.
 */
#include "engine/input/input_action_asset.h"
#include "support/game_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Each action differs in what it exercises: Lever checks its initial state, Boost needs a
// multi-tap, and Knob scales its value. Boost alone belongs to two groups, separated by a
// semicolon, which the scheme test relies on.
constexpr std::string_view kActions = R"json({"name": "Test",
  "maps": [{"name": "Map",
    "actions": [{"name": "Lever", "type": "Value", "initialStateCheck": true},
                {"name": "Boost", "type": "Button", "interactions": "MultiTap"},
                {"name": "Knob", "type": "Value", "interactions": ""}],
    "bindings": [{"path": "<Gamepad>/leftStick/y", "action": "Lever", "groups": "Gamepad"},
                 {"path": "<Gamepad>/leftStickPress", "action": "Boost", "groups": "Gamepad;Touch"},
                 {"path": "<Mouse>/scroll/y", "action": "Knob", "processors": "Scale(factor=2)", "groups": "Touch"}]}],
  "controlSchemes": [{"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Touchscreen>"}]}]})json";

class InputActionTest : public GameTest {
protected:
    InputActionTest() { asset.SetEnabled(true); }

    InputAction& Action(std::string_view name) { return asset.FindMap("Map").FindAction(name); }

    void Set(Control control, float value, double thenWait = kFrame) {
        input.SetControl(control, value);
        RunSeconds(thenWait);
    }

    // Must stay declared before the asset, whose initialiser uses it.
    Input& input = Service<Input>();
    InputActionAsset asset{input, kActions};
};

TEST_F(InputActionTest, AStickIsPerformedAtEachChangeAndCancelledInItsDeadZone) {
    const Probe<float> started(Action("Lever").started);
    const Probe<float> performed(Action("Lever").performed);
    const Probe<float> cancelled(Action("Lever").cancelled);
    // 0.1 lies in the dead zone and starts nothing. 0.525 is rescaled to 0.5, its repetition is no
    // change, -0.95 already counts as -1, and 0.05 cancels with 0.
    for (const float reading : {0.1F, 0.525F, 0.525F, -0.95F, 0.05F}) {
        Set(Control::LeftStickY, reading);
    }
    EXPECT_EQ(started.count(), 1);
    EXPECT_THAT(performed.values(), ElementsAre(FloatEq(0.5F), -1));
    EXPECT_THAT(cancelled.values(), ElementsAre(0));
}

TEST_F(InputActionTest, DisablingCancelsAndEnablingPicksUpAHeldStick) {
    const Probe<float> performed(Action("Lever").performed);
    const Probe<float> cancelled(Action("Lever").cancelled);
    Set(Control::LeftStickY, 1);
    Action("Lever").Disable();
    EXPECT_EQ(cancelled.count(), 1);
    // Moved while disabled, so nothing is performed yet; enabling then reports -1 without a
    // further movement, as the action checks its initial state.
    Set(Control::LeftStickY, -1);
    EXPECT_EQ(performed.count(), 1);

    Action("Lever").Enable();
    RunFrames();
    EXPECT_THAT(performed.values(), ElementsAre(1, -1));

    input.ResetGamepad();
    RunFrames();
    EXPECT_EQ(cancelled.count(), 2);
}

TEST_F(InputActionTest, AMultiTapNeedsTwoQuickTaps) {
    struct Case {
        double first, pause, second;
        int performed;
    };
    // Holding either tap for 0.4 seconds or pausing for a whole second spoils the multi-tap. Zero
    // waits, with no time between press and release, must still count.
    for (const Case& c :
         {Case{0.1, 0.2, 0.1, 1}, {0, 0, 0, 1}, {0.4, 0.2, 0.1, 0}, {0.1, 1, 0.1, 0}, {0.1, 0.2, 0.4, 0}}) {
        const Probe<float> performed(Action("Boost").performed);
        Set(Control::LeftStickPress, 1, c.first);
        Set(Control::LeftStickPress, 0, c.pause);
        Set(Control::LeftStickPress, 1, c.second);
        // Two seconds let an unfinished sequence lapse before the next case begins.
        Set(Control::LeftStickPress, 0, 2);
        EXPECT_EQ(performed.count(), c.performed) << c.first << ' ' << c.pause << ' ' << c.second;
    }
}

TEST_F(InputActionTest, EveryNotchOfTheWheelCountsScaled) {
    const Probe<float> performed(Action("Knob").performed);
    // Both notches arrive before a frame runs, and must still be performed one by one, not merged
    // into one value of twice the size.
    input.Scroll(1, {});
    input.Scroll(1, {});
    RunFrames(3);
    EXPECT_THAT(performed.values(), ElementsAre(2 * Input::kWheelNotch, 2 * Input::kWheelNotch));
}

TEST_F(InputActionTest, ASchemeMasksTheBindingsOfOtherGroups) {
    asset.SetBindingMask(asset.FindScheme("Touch").bindingGroup);
    Set(Control::LeftStickY, 1);
    Set(Control::LeftStickPress, 1);
    // Lever is bound only in the Gamepad group, so its stick no longer reaches it.
    EXPECT_EQ(Action("Lever").value(), 0);
    EXPECT_EQ(Action("Boost").value(), 1);
}

TEST_F(InputActionTest, RefusesWhatItDoesNotKnow) {
    for (const std::string_view known : {"leftStick/y", "MultiTap", "factor", "Lever"}) {
        std::string json(kActions);
        // Only the first occurrence is replaced. For Lever that is the action's own name, which
        // leaves its binding pointing at an action that does not exist.
        json.replace(json.find(known), known.size(), "other");
        EXPECT_THROW(InputActionAsset(input, json), Error) << known;
    }
}

}  // namespace
}  // namespace engine
