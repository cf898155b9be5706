/*
 * Runs step sequences, the element stack, animated screens, error display and saved settings
 * inside a real game. Noting steps write into one static trace when they begin and end, so a
 * single string shows order, overlap and interruption. The fixture adds the step nodes beside
 * those of a test, and TraceAfter runs frames and takes the trace, leaving it empty for the next
 * stage. The later tests use the manager assets and the error queue, which are shared too and have
 * to be brought to a known state first.
 */
#include "app/game.h"
#include "engine/content/settings.h"
#include "engine/render/quality.h"
#include "engine/scene/application.h"
#include "engine/ui/group.h"
#include "foundation/screens/screen_controller.h"
#include "foundation/sequences/execution_element_skip_setter.h"
#include "foundation/setup/error_handling.h"
#include "foundation/setup/graphics_settings_controller.h"
#include "support/game_test.h"

namespace VorunGames::ExecutionSequenceManagement {
namespace {

using engine::Ref;
using engine::Service;
using testing::ElementsAre;
using testing::HasSubstr;
using Utils::ErrorHandling;

/// A step that writes down its name, the place it was told, and a dot when it ends.
class Noting final : public engine::Component, public engine::Step, public ExecutionGroup::IExecutionStateHandler {
public:
    static inline std::string trace;

    int frames = 0;

    static void Describe(engine::TypeBuilder<Noting>& type) { type.Field("frames", &Noting::frames); }

    void OnExecutionState(ExecutionGroup::ExecutionState state) override { trace += "SFIL"[static_cast<int>(state)]; }

private:
    engine::Routine Process() override {
        trace += name();
        for (int frame = 0; frame < frames; ++frame) {
            co_yield engine::NextFrame();
        }
        // A step without frames leaves "a ". One with two leaves "x" at once and ".x " two frames
        // later, so anything between the two parts ran meanwhile.
        trace += frames > 0 ? "." + name() + " " : " ";
    }
};

// Marks the moment at which the awaited step is over, which shows whether a group waits for its
// members. The reference is taken by value, so that the coroutine keeps its own while it is
// suspended.
engine::Routine RunToTheEnd(Ref<engine::Step> step) {
    co_yield step;
    Noting::trace += "end";
}

class StepsTest : public GameTest {
protected:
    StepsTest() {
        game().catalog().Add<Noting>();
        // The trace and the message queue are static and would otherwise carry over from the test
        // before.
        Noting::trace.clear();
        ErrorHandling::m_messages.clear();
    }

    /// Nodes a, b and c end at once; x takes two frames and y four.
    void PlaceWithSteps(const std::string& nodes) {
        // The steps are placed in the same call as the given nodes, so that those can refer to
        // them by name.
        Place("[" + nodes + R"(, {name: a, components: [Noting]}, {name: b, components: [Noting]},
              {name: c, components: [Noting]}, {name: x, components: [Noting: {frames: 2}]},
              {name: y, components: [Noting: {frames: 4}]}])");
    }

    // Takes the trace away as it reads it. With 0 frames it just discards what has been written.
    std::string TraceAfter(int frames) {
        RunFrames(frames);
        return std::exchange(Noting::trace, {});
    }
};

TEST_F(StepsTest, AGroupRunsItsListByItsMethodAndTellsEachStepItsPlace) {
    // A stored 1 under a step's name makes the group skip that step.
    Service<engine::Settings>().SetInt("b", 1);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"executions: [a, b, c]", "Fa Lc end"},
        {"executions: [b, c]", "Sc end"},
        {"executions: [b, a, a]", "Ia La end"},
        {"executions: [y, x]", "Fy.y Lx.x end"},
        {"method: parallel, executions: [y, x]", "FyLxend.x .y "},
        {"method: all, executions: [y, b, x]", "FyLx.x .y end"},
        {"method: any, executions: [y, x]", "FyLx.x end"},
        {"method: any, executions: [b]", "end"}};
    for (const auto& [fields, expected] : cases) {
        game().world().ClearScene();
        PlaceWithSteps("{name: group, components: [ExecutionGroup: {enabled: false, " + fields + "}]}");
        // The group is disabled so that it does not start by itself, and the routine is run by the
        // step node instead.
        Get<Noting>("a").StartRoutine(RunToTheEnd(Get<ExecutionGroup>("group")));
        EXPECT_EQ(TraceAfter(10), expected) << fields;
    }
    EXPECT_THAT(TakeWarnings(), testing::Contains("Skip element [1] b"));
}

TEST_F(StepsTest, ALoopingGroupGoesOnUntilItIsDisabledAndCannotHangTheGame) {
    PlaceWithSteps("{name: group, components: [ExecutionGroup: {loop: true, executions: [x]}]}");
    // A round takes two frames and the next begins in the same frame as the last one ends, so the
    // third has just started.
    EXPECT_EQ(TraceAfter(4), "Sx.x Sx.x Sx");
    auto& group = Get<ExecutionGroup>("group");
    group.SetEnabled(false);
    // Disabling cuts the running step short, so even its ending is missing.
    EXPECT_EQ(TraceAfter(4), "");

    // A looping step that ends at once would spin forever within one frame; the group has to
    // notice this and report it.
    group.executions = {Get<Noting>("a")};
    group.Play();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("never waits")));
}

TEST_F(StepsTest, TheStackRunsEachListInItsTurnAndServesOneRequestAtATime) {
    PlaceWithSteps(R"(
        {name: under, components: [StackElement: {stackManager: menu-stack, preloaded: true, stackElements: [a, b]}]},
        {name: over, components: [StackElement: {stackManager: menu-stack, completable: true, beforeAddToStack: [x],
                                                 afterRemoveFromStack: [c]}]},
        {name: other, components: [StackElement: {stackManager: menu-stack, afterShowElements: [y]}]})");
    Get<StackElement>("over").Play();
    // The stack is still busy with the first request, so this one is dropped: no y appears in the
    // trace below.
    Get<StackElement>("other").Overlap();
    // The preloaded element's steps run in reverse as it is covered, and then the new element's
    // own list before it is added.
    EXPECT_EQ(TraceAfter(9), "b a x.x ");
    Get<StackElement>("over").Complete();
    // Completing runs the list for after the removal and then shows the element beneath, its steps
    // in forward order this time.
    EXPECT_EQ(TraceAfter(1), "c a b ");

    // A request that is cut off frees the stack.
    Get<StackElement>("over").Overlap();
    NodeNamed("over").SetActive(false);
    // Throws away what the interrupted request has written.
    TraceAfter(0);
    Get<StackElement>("other").Replace();
    EXPECT_EQ(TraceAfter(9), "b a y.y ");
}

TEST_F(StepsTest, AListThatIsStoppedInTheMiddleOfAPushLeavesTheStackFree) {
    PlaceWithSteps(R"(
        {name: slow, components: [StackElement: {stackManager: menu-stack, beforeAddToStack: [y]}]},
        {name: next, components: [StackElement: {stackManager: menu-stack, afterShowElements: [a]}]},
        {name: list, components: [ExecutionGroup: {executions: [slow]}]})");
    Get<ExecutionGroup>("list").Stop();
    Get<StackElement>("next").Overlap();
    // The push was stopped within the four frames of y, which never ends, and the next element
    // still gets its turn.
    EXPECT_EQ(TraceAfter(1), "ya ");
}

TEST_F(StepsTest, DeadAndCliplessScreensDoNotJamTheScreens) {
    using UI::Screens::ScreenController;
    const auto screens = Load<UI::Screens::ScreensManager>("menu-screens");
    const Probe<Ref<ScreenController>> changes(screens->onScreenChange);
    Place("[{template: animated-screen, components: [ScreenController: {enabled: true}]}]");
    // The screen is destroyed without having been closed, so the shared list may not keep it.
    game().world().ClearScene();
    const auto bare =
        Place("[components: [ScreenController: {screensManager: menu-screens}]]")->Find<ScreenController>();
    EXPECT_THAT(screens->screens, ElementsAre(bare));
    bare->SetEnabled(false);
    // A screen with no clip to play must still leave the list when disabled. The last change
    // announced is then an empty reference, and both missing clips are logged.
    EXPECT_TRUE(screens->screens.empty());
    EXPECT_EQ(changes.values().back(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no clip to show"), HasSubstr("no clip to hide")));
}

TEST_F(StepsTest, AScreenOpenedAgainWhileItHidesStillCloses) {
    using UI::Screens::ScreenController;
    const auto screens = Load<UI::Screens::ScreensManager>("menu-screens");
    const auto screen = Place("[{template: animated-screen}]")->Find<ScreenController>();
    const auto shown = [&] { return screen->Find<engine::Group>()->alpha; };
    screen->SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_EQ(shown(), 1);
    screen->SetEnabled(false);
    // Two frames are too few for the hiding to finish, so the screen is opened again halfway
    // through.
    RunFrames(2);
    screen->SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_EQ(shown(), 1);
    // Reopening must neither drop the screen nor list it twice, and the close that follows has to
    // run to its end.
    EXPECT_THAT(screens->screens, ElementsAre(screen));
    screen->SetEnabled(false);
    RunSeconds(0.5);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(screens->screens.empty());
}

TEST_F(StepsTest, ErrorsWaitForADisplayAndABrokenDisplayDoesNotFeedItself) {
    for (int error = 0; error < 300; ++error) {
        ErrorHandling::DisplayError("early");
    }
    // Without a display, messages wait in the queue, but not without limit.
    EXPECT_EQ(ErrorHandling::m_messages.size(), 257);
    // Leaves two messages, to which the failed load below adds a third.
    ErrorHandling::m_messages.resize(2);

    Place(R"([{template: fading-panel,
               components: [ErrorHandling: {background: ., stackElement: ., text: .}, Text, StackElement]}])");
    engine::Log::Warning("not for the player");
    // A warning does not join the queue.
    EXPECT_EQ(ErrorHandling::m_messages.size(), 2);
    Place("[components: [PoolAgent, AddressableAssetsLoader: {addresses: [absent]}]]");
    RunSeconds(2);
    // Showing a message logs an error of its own here. Were that queued too, the queue would never
    // run empty.
    EXPECT_TRUE(ErrorHandling::m_messages.empty());
    // The load, and then the stack element that has no stack, once for each of the three messages.
    EXPECT_EQ(TakeErrors().size(), 4);
}

TEST_F(StepsTest, SettingsSurviveARestartButNotANewVersion) {
    const TemporaryFolder folder;
    engine::EngineOptions options = app::GameOptions();
    options.settingsFile = folder / "settings.json";
    // Reads the options by reference, so a version changed later counts from the next start. A
    // restart replaces the game, so services are looked up afresh after it.
    const auto startGame = [&] {
        Restart(options);
        game().Start();
        RunFrames();
    };
    startGame();
    EXPECT_EQ(Service<engine::Application>().targetFrameRate, 30);
    Load<Utils::GraphicsSettingsController>("Graphics Settings Controller")->SetImageQuality(1);
    // Skipping stores a setting under the node's name, which the next start must still find.
    Place("[{name: Intro, components: [ExecutionElementSkipSetter]}]")->Find<ExecutionElementSkipSetter>()->Skip();

    startGame();
    EXPECT_EQ(Service<engine::Quality>().renderScale, 0.75F);
    EXPECT_EQ(Service<engine::Settings>().GetInt("Intro"), 1);

    options.version = "99.0";
    startGame();
    // The new version clears what the old one stored. The second start under it shows that the old
    // image quality does not come back either.
    EXPECT_FALSE(Service<engine::Settings>().Has("Intro"));
    startGame();
    EXPECT_EQ(Service<engine::Quality>().renderScale, 0.5F);
}

}  // namespace
}  // namespace VorunGames::ExecutionSequenceManagement
