/*
 * Runs the hangar from its start and checks how a choice of aircraft and game mode reaches the
 * display, the stored settings and the list of scenes to load. Enter starts the game there, and
 * the static helpers reach the live switcher, the outfitting asset and that list. An aircraft can
 * be chosen through the slots or through the outfitting asset, and the two have to agree.
 * Switching models takes time, so many checks come only after some seconds have run.
 */
#include "app/game.h"
#include "engine/content/settings.h"
#include "engine/ui/ui.h"
#include "foundation/sequences/scene_loading_execution_agent.h"
#include "match/hangar/vehicle_switchers.h"
#include "match/outfitting/outfitting_info_updater.h"
#include "support/game_test.h"

using namespace engine;
using testing::ElementsAre;
using VorunGames::Outfitting::Outfitting;

namespace {

class HangarTest : public GameTest {
protected:
    void Enter() {
        // Air Show is an empty scene, added before the start for the tests that change to that
        // mode.
        AddContent("scenes/Air Show.yaml", "nodes: []");
        game().Start({"hangar"});
        RunSeconds(1);
    }

    static VehicleSlotsManager& slots() { return Get<VehicleSlotsManager>("Home"); }
    static Outfitting& outfitting() { return *Load<Outfitting>("outfitting"); }
    static const std::vector<std::string>& scenes() {
        return Get<VorunGames::ExecutionSequenceManagement::SceneLoadingExecutionAgent>("Load").additional;
    }
    static float Share(const Ref<Progressbar>& bar) {
        // The first child is the filled part: 140 wide in a bar of 200 gives 0.7.
        return RectOf(bar->node().child(0)).width() / RectOf(bar->node()).width();
    }
};

TEST_F(HangarTest, ChoicesSurviveARestartInBothWaysOfChoosing) {
    const TemporaryFolder folder;
    EngineOptions options = app::GameOptions();
    // Both restarts use the same settings file, which is the only way the choice can reach the
    // second one.
    options.settingsFile = folder / "settings";
    Restart(options);
    Enter();
    Load<GameMode>("game-mode")->ChangeMode("Air Show");
    outfitting().View(1);
    outfitting().SelectViewable();

    Restart(options);
    Enter();
    EXPECT_THAT(scenes(), ElementsAre("Air Show", "gameplay-f4"));
    EXPECT_EQ(outfitting().selectionId, 1);
    // A count of one shows that the default model was not left standing beside the chosen one.
    EXPECT_EQ(NodeNamed("Jet").childCount(), 1);
    EXPECT_TRUE(NodeNamed("Jet").FindChild("f4-presentation"));
    EXPECT_FLOAT_EQ(Share(slots().attack), 0.7F);
    EXPECT_FLOAT_EQ(Share(slots().mobility), 0.4F);
}

TEST_F(HangarTest, StoredNamesThatTheContentDoesNotKnowCountAsTheDefaults) {
    for (const char* unknown : {"", "../../etc/passwd", "tutorial", "game-mixer"}) {
        SCOPED_TRACE(unknown);
        Restart(app::GameOptions());
        // The names are stored after the restart and before Enter, so the hangar finds them when
        // it starts.
        Service<Settings>().SetString("game-mode", unknown);
        Service<Settings>().SetString("vehicle", unknown);
        Enter();
        EXPECT_THAT(scenes(), ElementsAre("Free Flight Game Mode", "gameplay-mig21"));
        EXPECT_TRUE(NodeNamed("Display").FindChild("mig21")->activeSelf());
        EXPECT_FLOAT_EQ(Share(slots().attack), 0.4F);
    }
}

TEST_F(HangarTest, TheBattleButtonCorrectsTheAircraftSceneForTheModeAndTheChoice) {
    Enter();
    const auto tapBattle = [] { Get<Button>("Battle Button").click.Invoke(); };
    slots().Switch("f4");
    Load<GameMode>("game-mode")->ChangeMode("Air Show");
    RunSeconds(1);
    slots().Switch("mig21");
    // The tap follows the switch with no frame in between, so the button itself has to bring the
    // list up to date.
    tapBattle();
    EXPECT_THAT(scenes(), ElementsAre("Air Show", "gameplay-mig21"));

    Load<GameMode>("game-mode")->ChangeMode("gameplay-tutorial");
    slots().Select();
    tapBattle();
    // This mode needs no aircraft scene. The second place stays in the list, but its name is
    // empty.
    EXPECT_THAT(scenes(), ElementsAre("gameplay-tutorial", ""));
}

TEST_F(HangarTest, ASwitchDuringAnotherIsDroppedButAChoiceFromTheOutfittingScreenWaits) {
    Enter();
    slots().Switch("f4");
    // The first switch is still under way, so this one is dropped, and Select then takes the f4,
    // which has index 1.
    slots().Switch("mig21");
    slots().Select();
    EXPECT_EQ(slots().selected, "f4");
    EXPECT_EQ(outfitting().selectionId, 1);

    // This choice also comes during the switch to the f4, but it is kept and carried out
    // afterwards. Two seconds cover both.
    outfitting().Select(0);
    RunSeconds(2);
    EXPECT_EQ(Service<Settings>().GetString("vehicle"), "mig21");
    EXPECT_TRUE(NodeNamed("Display").FindChild("mig21")->activeSelf());
}

TEST_F(HangarTest, RevertBringsTheStoredAircraftBackBeforeOutfittingAndHomeAnswersAfterwards) {
    Enter();
    slots().Switch("f4");
    RunSeconds(1);
    // The f4 was shown but never selected, so the stored aircraft is still the mig21, and that is
    // what Revert brings back. Home stops answering within this call, while the outfitting scene
    // loads later.
    slots().Revert();
    EXPECT_FALSE(Get<Group>("Home").interactable);
    EXPECT_FALSE(slots().outfitting->isLoaded());
    ASSERT_TRUE(RunUntil([] { return slots().outfitting->isLoaded(); }, 3));
    EXPECT_EQ(slots().selected, "mig21");

    Get<VorunGames::Outfitting::OutfittingInfoUpdater>("Outfitting Screen").Complete();
    RunSeconds(2);
    EXPECT_TRUE(Get<Group>("Home").interactable);
}

TEST_F(HangarTest, SlotsFollowTheCollectionWithTheEmptyBayLast) {
    Enter();
    const auto names = [] {
        std::vector<std::string> found;
        for (const auto& slot : NodeNamed("Aircraft List").ownedChildren()) {
            found.push_back(slot->name());
        }
        return found;
    };
    const auto collectionNames = [] {
        std::vector<std::string> aircraft;
        for (const auto& entry : outfitting().collection) {
            aircraft.push_back(entry->aircraft());
        }
        // The empty bay is not part of the collection, so its name is added here, behind the last
        // aircraft.
        aircraft.emplace_back("Empty Bay");
        return aircraft;
    };
    // The entry is copied out before Remove takes it from the collection, so that it can be added
    // again below.
    const auto first = outfitting().collection.front();
    outfitting().Remove(0);
    EXPECT_EQ(names(), collectionNames());
    outfitting().Add(first);
    RunFrames(2);
    EXPECT_EQ(names(), collectionNames());
    // Add puts the entry at the end, so it is the last name before the empty bay: of X, Y and
    // Empty Bay, this picks Y.
    EXPECT_EQ(names().end()[-2], first->aircraft());
    EXPECT_EQ(NodeNamed("Aircraft List").FindChild(first->aircraft() + "/Icon")->Find<Picture>()->texture->name(),
              first->aircraft() + "-icon");
}

// What the recipe for another aircraft asks for, checked for every aircraft of the collection.
TEST_F(HangarTest, EveryAircraftHasItsSlotModelAndDataSheetAndOnlyItsSheetShows) {
    Enter();
    // The sizes are asserted first because one index runs through both lists below.
    ASSERT_EQ(slots().slotsButtons.size(), outfitting().collection.size());
    for (int index = 0; index < std::ssize(outfitting().collection); ++index) {
        const std::string& aircraft = outfitting().at(index).aircraft();
        SCOPED_TRACE(aircraft);
        EXPECT_EQ(slots().slotsButtons.at(index)->name(), aircraft);
        EXPECT_TRUE(NodeNamed("Display").FindChild(aircraft));
        outfitting().View(index);
        // The sheet is checked only after a second, once the view has had time to change.
        RunSeconds(1);
        for (const auto& sheet : NodeNamed("Sheets").ownedChildren()) {
            EXPECT_EQ(sheet->activeSelf(), sheet->name() == aircraft + " Sheet") << sheet->name();
        }
    }
}

TEST_F(HangarTest, ThePedestalAndTheCameraFitTheModel) {
    struct Case {
        const char* scale;
        float pedestal;
        float distance;
    };
    // The pedestal is a tenth of the model's longest side: 12 gives 1.2, 5 gives 0.5 and 1 gives
    // 0.1. The camera's distance grows with the size, from 5 to 25.
    for (const Case& size : {Case{"[12, 3, 9]", 1.2F, 25}, Case{"[1, 2, 5]", 0.5F, 14.619F}, Case{"1", 0.1F, 5}}) {
        SCOPED_TRACE(size.scale);
        Restart(app::GameOptions());
        AddContent(
            "templates/block.yaml",
            fmt::format("children: [{{name: Body, scale: {}, components: [MeshRenderer: {{mesh: {{shape: box}}}}]}}]",
                        size.scale));
        Place(R"([{name: Spot}, {name: Eye}, {name: Stand, active: false, components: [
            VorunGames.Spawners.Spawner: {original: block},
            OutfittingSpotConfigurator: {spot: Spot},
            OutfittingCameraController: {cameraTransform: Eye}]}])");
        // Stand is placed inactive and wakes here, when Spot and Eye are in place. No frame runs
        // before the checks, so the spawning and the fitting must both happen within this call.
        NodeNamed("Stand").SetActive(true);
        EXPECT_FLOAT_EQ(NodeNamed("Spot").localScale().y, size.pedestal);
        EXPECT_NEAR(NodeNamed("Eye").localPosition().z, -size.distance, 0.01);
    }
}

}  // namespace
