/*
 * Flies a jet with its full set of instruments, touches the screen through the engine's input
 * service and checks both what the jet does and what the instruments show. A gesture is a Press,
 * some MoveBy calls and a Release, each followed by a run of frames so that the controls can react
 * before the next check. Points to touch are taken from the live layout with CentreOf, so most
 * tests don't depend on where a button sits. The last three tests need no jet: they place small
 * scenes of their own and check how interface nodes follow an anchor, a camera or noise.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"
#include "local/hull/hull_destruction.h"
#include "local/local_test.h"
#include "presentation/hud/ui_grid.h"
#include "tutorial/hud/flight_controls.h"
#include "tutorial/hud/placement.h"
#include "tutorial/hud/weapon_controls.h"
#include "tutorial/markers/marker_catcher.h"

namespace {

using namespace engine;
using Container = UIScreenSpaceTransformAnchorContainer;

Vec2 CentreOf(const Node& node) {
    return PlacementOf(node)->ScreenBounds().center();
}

/// The real rig in flight, on a screen of 1280 by 720.
class LocalHudTest : public LocalTest {
protected:
    // The jet gets no rotation, so it heads along +z. The second of flight lets the rig settle
    // before a test touches it.
    LocalHudTest() {
        Place(R"(
- template: main-camera
- {template: local-player-rig, position: [0, 3000, 0], children: [{name: Player, template: local-mig21}]})");
        RunSeconds(1);
    }

    static Node& player() { return NodeNamed("Player"); }
    static Node& Hud(std::string_view path) { return *NodeNamed("Instruments").FindChild(path); }
    static std::string TextAt(std::string_view path) { return Hud(path).Find<Text>()->text(); }
    // A marker bears the id of its jet as its name. The result is a reference that turns false
    // once the marker is destroyed.
    static Ref<Node> MarkerOf(const Node& jet) { return NodeNamed("Markers").FindChild(std::to_string(IdOf(jet))); }
    // The offset is added along the world axes and does not turn with the jet, so a negative z
    // puts the new jet behind a player that still flies along +z.
    Node& PlaceAhead(int team, const Vec3& offset) { return PlaceJet(team, player().position() + offset); }

    void Press(const Vec2& point) {
        // Press sets the finger's position, and MoveBy and Release carry on from it, so a gesture
        // has to begin here.
        Service<Input>().Press(0, m_finger = point);
        RunFrames();
    }
    void MoveBy(const Vec2& pixels) {
        Service<Input>().Move(0, m_finger += pixels);
        RunFrames();
    }
    void Release() {
        Service<Input>().Release(0, m_finger);
        RunFrames();
    }
    void Tap(const Vec2& point) {
        Press(point);
        Release();
    }

    static inline const Vec2 kOpenSky{400, 560};

private:
    Vec2 m_finger;
};

TEST_F(LocalHudTest, AHeldReticleSteersUntilThePilotBlacksOut) {
    const auto& reticle = Get<UIAircraftFlightAligningController>("Reticle");
    Press(kOpenSky);
    MoveBy({150, 0});
    RunSeconds(1.5);
    EXPECT_GT(player().forward().x, 0.05F);
    EXPECT_TRUE(Part<AutoTarget>(player()).block);

    // The finger stays down from here to the end of the test, so it is the overload, not a
    // release, that takes the controls from the pilot.
    Part<PilotGSense>(player()).overLoad = 3;
    RunFrames(2);
    EXPECT_EQ(reticle.mode, UIAircraftFlightAligningController::AligningControllerMode::track);
    EXPECT_FALSE(Part<AutoTarget>(player()).block);
    // The destination has to fall back to where the nose points, or the jet would go on turning
    // towards the old one during the blackout.
    EXPECT_LT(Part<AircraftFlight>(player()).AngleToDestination(), 0.5F);
    // The screen dims, yet stays light enough for the notice that tells the pilot why.
    EXPECT_GT(Service<PostProcessing>().vignetteFade, 0.3F);
    EXPECT_EQ(Hud("Blackout Notice").Find<Text>()->opacity, 1);
}

TEST_F(LocalHudTest, TheThrottleKeepsToItsRangeAndATapLightsTheAfterburnerUnlessAStepLockedIt) {
    const auto& flight = Part<AircraftFlight>(player());
    const Vec2 strip = CentreOf(Hud("Engine Panel/Throttle"));
    Press(strip);
    MoveBy({0, -60});
    // If 60 pixels down from full throttle leave 75 %, the 180 pixels of both moves would leave 25
    // %. The range stops at 30 %, hence the 0.3 below. The release after such a drag must not
    // count as a tap, so the afterburner stays ready.
    EXPECT_EQ(TextAt("Engine Panel/Throttle/Value"), "75 %");
    MoveBy({0, -120});
    Release();
    EXPECT_FLOAT_EQ(flight.throttle, 0.3F);
    EXPECT_EQ(flight.afterburnerStatus, AircraftFlight::AfterburnerStatus::ready);

    // Each run of the controller as a step flips its lock. After the first run a tap changes
    // nothing, and after the second it lights the afterburner.
    for (const auto expected : {AircraftFlight::AfterburnerStatus::ready, AircraftFlight::AfterburnerStatus::active}) {
        auto& throttle = Get<UIThrottleController>("Throttle");
        throttle.StartRoutine(Ref<Step>(throttle));
        RunFrames(2);
        Tap(strip);
        EXPECT_EQ(flight.afterburnerStatus, expected);
    }
    // Two seconds after the burn ends, 4.0 are left to wait, which makes a pause of 6 s in all.
    RunSeconds(flight.afterburnerDuration + 2);
    EXPECT_EQ(TextAt("Engine Panel/Afterburner Button/Countdown"), "4.0");
}

TEST_F(LocalHudTest, MarkersComeAndGoWithTheCombatantsInTheColourOfTheirSide) {
    Node& ally = PlaceAhead(1, {500, 0, 3000});
    Node& enemy = PlaceAhead(2, {100, 0, -3000});
    RunFrames(3);
    EXPECT_EQ(NodeNamed("Markers").childCount(), 2);
    EXPECT_LT(MarkerOf(ally)->FindInChildren<Picture>()->color.r, 0.5F);
    EXPECT_EQ(MarkerOf(enemy)->FindInChildren<Picture>()->color.r, 1);
    EXPECT_TRUE(MarkerOf(ally)->Find<Animator>()->GetBool("OnScreen"));
    EXPECT_FALSE(MarkerOf(enemy)->Find<Animator>()->GetBool("OnScreen"));

    // The enemy goes and comes back twice before a frame runs. The old marker must be gone and
    // exactly one new one there, or the count would not be 2.
    const Ref<Node> first = MarkerOf(enemy);
    for (const bool active : {false, true, false, true}) {
        enemy.SetActive(active);
    }
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(NodeNamed("Markers").childCount(), 2);
}

TEST_F(LocalHudTest, TapsAndTheReticlePickTargets) {
    const Ref<Node> near = PlaceAhead(2, {-600, 0, 2000});
    const Ref<Node> far = PlaceAhead(2, {1500, 600, 5000});
    Navigation& navigation = Part<Navigation>(player());
    RunFrames(3);

    // A tap 45 pixels beside the marker still has to pick its jet.
    Tap(CentreOf(*MarkerOf(*far)) + Vec2(45, 0));
    EXPECT_EQ(navigation.target, far);
    Tap({900, 680});
    EXPECT_EQ(navigation.target, near);

    // Dragging the reticle away drops the current target, so the pick that follows can only come
    // from the reticle.
    Press(kOpenSky);
    MoveBy({0, -30});
    EXPECT_FALSE(navigation.target);
    // The reticle moves by the finger's way times the sensivity, so the gap is divided by it: at
    // 2, a gap of 100 pixels takes a drag of 50.
    MoveBy((CentreOf(*MarkerOf(*far)) - CentreOf(NodeNamed("Reticle"))) /
           Get<UIDraggableContainer>("Reticle").sensivity);
    Release();
    EXPECT_EQ(navigation.target, far);

    auto& catcher = Get<MarkerCatcher>("Markers");
    // The pointer catches within half its width. This puts it one unit beyond that, for example 51
    // away at a width of 100, so the catch must come back empty and clear the target.
    catcher.pointer->SetPosition(Vec2(MarkerOf(*far)->localPosition()) + Vec2(0, catcher.pointer->size.x / 2 + 1));
    catcher.Catch();
    EXPECT_FALSE(navigation.target);
}

TEST_F(LocalHudTest, TheJetLevelsOffWhenItsTargetIsGone) {
    // The enemy is as far below as it is ahead, which is 45 degrees down, and so a forward.y of
    // about -0.7 once the nose points at it. The -0.4 leaves room for a turn that is still under
    // way.
    Node& enemy = PlaceAhead(2, {0, -2500, 2500});
    Tap(kOpenSky);
    RunSeconds(3);
    ASSERT_LT(player().forward().y, -0.4F);
    enemy.SetActive(false);
    RunSeconds(6);
    EXPECT_NEAR(player().forward().y, 0, 0.05);
}

TEST_F(LocalHudTest, TheLockBoxFollowsALockAndAShortPressLaunches) {
    Node& enemy = PlaceAhead(2, {0, 0, 4000});
    // The type in the lock box is expected to follow this name.
    enemy.SetName("f4 Bandit");
    ASSERT_TRUE(LockOn(player(), enemy));
    RunSeconds(0.3);
    EXPECT_EQ(TextAt("Symbols/Lock Box/Type"), "F-4");
    const float metres = glm::distance(player().position(), enemy.position());
    // The distance is rounded up to the next ten, so 3 991 reads as 4 000.
    EXPECT_EQ(TextAt("Symbols/Lock Box/Distance"), GroupedNumber(std::ceil(metres / 10) * 10));
    EXPECT_LT(glm::distance(CentreOf(NodeNamed("Lock Box")), Vec2(Camera::Main()->WorldToScreen(enemy.position()))), 1);
    EXPECT_EQ(Get<AudioSource>("Lock Box").clip, Load<AudioClip>("radar-locked"));
    EXPECT_EQ(Get<Group>("Aiming").alpha, 1);
    // An alpha does not go below 0, so a sum of 0 means that both groups are hidden.
    EXPECT_EQ(Get<Group>("Attitude").alpha + Get<Group>("Velocity").alpha, 0);

    // The second press comes during the click of the first, and so it does not make that a long one.
    Tap(CentreOf(Hud("Missile Button")));
    Press(CentreOf(Hud("Missile Button")));
    RunSeconds(1);
    // The selector moves on by one with each launch, so 1 means that the two presses fired a
    // single missile.
    EXPECT_EQ(Part<Launcher>(player()).selector, 1);
    EXPECT_FALSE(Hud("Symbols/Pylons/Pylon 1").Find<Toggle>()->isOn());
    EXPECT_TRUE(Hud("Symbols/Pylons/Pylon 2").Find<Animator>()->GetBool("Show"));
    EXPECT_EQ(TextAt("Symbols/Pylons/Pylon 3/Name"), "Radar missile");

    Part<Radar>(player()).BreakTarget();
    RunSeconds(0.5);
    EXPECT_FALSE(Get<AudioSource>("Lock Box").isPlaying());
    EXPECT_EQ(Get<Group>("Lock Box").alpha + Get<Group>("Aiming").alpha, 0);
    EXPECT_EQ(Get<Group>("Attitude").alpha, 1);
}

TEST_F(LocalHudTest, AMissileIsWarnedOfAndALongPressAnswersItWithFlares) {
    // With full efficiency the outcome does not hang on whether a flare happens to work.
    Part<CounterMeasureElement>(player()).efficiency = 1;
    Node& hunter = PlaceAhead(2, {0, 0, -4000});
    const auto& sound = Get<AudioSource>("Threats");
    const auto& warnings = Get<Animator>("Threats");
    ASSERT_TRUE(LockOn(hunter, player()));
    RunFrames(2);
    EXPECT_EQ(sound.clip, Load<AudioClip>("warning-radar"));

    Part<Launcher>(hunter).Launch();
    RunSeconds(1);
    EXPECT_TRUE(warnings.GetBool("Radar") && warnings.GetBool("Launch"));
    // Radar and launch warnings are both up at this point, and the missile's sound takes
    // precedence.
    EXPECT_EQ(sound.clip, Load<AudioClip>("warning-missile"));
    Part<Radar>(hunter).BreakTarget();
    RunFrames(3);
    EXPECT_FALSE(warnings.GetBool("Radar"));

    // This is the button that launches a missile on a short press. Held for a second, it spends
    // one flare of 24 instead.
    Press(CentreOf(Hud("Missile Button")));
    RunSeconds(1);
    EXPECT_EQ(TextAt("Flares Button/Ammo"), "23/24");
    EXPECT_FALSE(warnings.GetBool("Launch") || sound.isPlaying());
}

TEST_F(LocalHudTest, TheGunFiresWhileHeldAndCountsItsReloadDown) {
    const auto& gun = Part<Shooter>(player());
    Press(CentreOf(Hud("Gun Button")));
    RunSeconds(1);
    Release();
    // The count is taken at the release and compared with the label half a second later, so a gun
    // that went on firing would fail here.
    const int left = gun.current;
    RunSeconds(0.5);
    EXPECT_LT(left, 60);
    EXPECT_EQ(TextAt("Gun Button/Ammo"), fmt::format("{}/60", left));

    Press(CentreOf(Hud("Gun Button")));
    ASSERT_TRUE(RunUntil([&] { return gun.rechargingStatus == Shooter::RechargingStatus::recharging; }, 5));
    RunSeconds(1);
    // One second into the reload 2.0 are left, so it lasts 3 s.
    EXPECT_EQ(TextAt("Gun Button/Countdown"), "2.0");
}

TEST_F(LocalHudTest, TheGaugesReadTheJet) {
    // The destination is so far off that the jet's own travel hardly changes the direction to it:
    // 5 000 units to the side turn it by less than 0.3 degrees. The climb thus stays at 10 degrees
    // for the whole run.
    Part<AircraftFlight>(player()).destination = player().position() + Euler({-10, 0, 0}) * kForward * 1e6F;
    RunSeconds(10);
    EXPECT_NEAR(Get<VorunGames::UI::Grid::UIGrid>("Ladder").Value(), 10, 1);
    // Thousands are set apart by a space. The patterns allow 1 070 to 1 089 for the speed and 3
    // 400 to 3 599 for the altitude.
    EXPECT_THAT(TextAt("Speed/Value"), testing::MatchesRegex("1 0[78][0-9]"));
    EXPECT_THAT(TextAt("Altitude/Value"), testing::MatchesRegex("3 [45][0-9][0-9]"));
    EXPECT_LT(glm::distance(CentreOf(NodeNamed("Flight Path")), CentreOf(NodeNamed("Nose"))), 10);
}

TEST_F(LocalHudTest, HitsShowAndDeathSwitchesTheInstrumentsOffWithoutErrors) {
    Hurt(player(), 7, 35);
    RunFrames(2);
    EXPECT_EQ(TextAt("Hull Gauge/Value"), "65/100");
    EXPECT_GT(Service<PostProcessing>().blur, 0);

    // The last rounds leave a wreck, whose reload nobody is there to count down.
    Part<HullDestruction>(player()).instaDestruction = 0;
    // Three rounds run out while the trigger is held, so the gun has to reload at a time when its
    // jet is already dead: 35 + 65 uses up the hull of 100.
    Part<Shooter>(player()).current = 3;
    Press(CentreOf(Hud("Gun Button")));
    Hurt(player(), 7, 65);
    RunSeconds(1);
    EXPECT_FALSE(NodeNamed("Instruments").activeSelf());
    EXPECT_EQ(Get<Group>("Shot Down").alpha, 1);
}

TEST_F(GameTest, AContainerMirrorsClampsAndTurnsAlikeInBothModes) {
    Place(R"(
- {name: Eye, components: [Camera: {fieldOfView: 90}]}
- name: Point
- name: Canvas
  template: ui-canvas
  components: [Canvas: {mode: camera}]
  children:
    - {name: Sign, components: [RectTransform, UIScreenSpaceTransformAnchorContainer: {anchor: Point, clampPositionByRectBorders: true}]})");
    struct Case {
        Vec3 point;
        Vec2 shown;
        bool onScreen;
    };
    auto& container = Get<Container>("Sign");
    for (const bool fast : {true, false}) {
        // At 90 degrees and a depth of 100 the half height of 360 pixels covers 100 units, so one
        // unit is 3.6 pixels and (50, 25) lands on (180, 90). The second point would land on
        // (1440, 360); it is scaled by 640/1440 along the line to the centre, giving (640, 160).
        // The third is behind the camera: its (36, 144) keeps its side and is stretched by 2.5 to
        // the edge, at (90, 360).
        for (const Case& c : {Case{{50, 25, 100}, {180, 90}, true}, Case{{400, 100, 100}, {640, 160}, false},
                              Case{{10, 40, -100}, {90, 360}, false}}) {
            container.fastMode = fast;
            NodeNamed("Point").SetPosition(c.point);
            RunFrames();
            EXPECT_LT(glm::distance(Get<RectTransform>("Sign").position(), c.shown), 0.1F) << fast << " " << c.point.x;
            EXPECT_EQ(container.onScreen, c.onScreen);
        }
    }

    NodeNamed("Eye").SetRotation(Euler({0, 0, 30}));
    NodeNamed("Point").SetRotation(Euler({0, 0, 50}));
    // The camera rolls by 30 and the anchor by 50. In world mode the sign undoes the camera's
    // roll, and -30 reads as 330; in anchor mode it shows the difference, 50 - 30 = 20.
    for (const auto& [mode, roll] :
         {std::pair{Container::SyncRotationMode::world, 330}, {Container::SyncRotationMode::anchor, 20}}) {
        container.syncRotation = mode;
        RunFrames();
        EXPECT_NEAR(NodeNamed("Sign").localEulerAngles().z, roll, 0.01);
    }

    // A sign that loses its anchor has to stay where it was last shown.
    const Vec3 last = NodeNamed("Sign").localPosition();
    Destroy(container.anchor);
    RunFrames(3);
    EXPECT_NEAR(glm::distance(NodeNamed("Sign").localPosition(), last), 0, 0.01);
}

TEST_F(GameTest, ADepthLayerHangsBeforeACameraThatZoomsWithTheMainOne) {
    Place("[{name: Eye, tag: MainCamera, components: [Camera: {fieldOfView: 33}]}, {template: bench-local-hud}]");
    RunFrames(2);
    // The test sets 33 on Eye, so the plate's camera must have taken it over from there.
    EXPECT_EQ(Get<Camera>("Plate Camera").fieldOfView, 33);
    EXPECT_EQ(NodeNamed("Plate").position(), Vec3(0, 1500, 10));
    EXPECT_NEAR(NodeNamed("Plate").localScale().x, 0.1, 0.001);
    EXPECT_EQ(Get<RectTransform>("Plate").size, Vec2(120, 60));
}

TEST_F(GameTest, NoiseShakesWithinItsPowerAndFreezesWithoutMaster) {
    const Node& node =
        *Place("[{position: [5, 0, 0], components: [UITransformNoise: {positionPower: [2, 0, 0], positionSpeed: 7}]}]");
    float widest = 0;
    for (int frame = 0; frame < 125; ++frame) {
        RunFrames();
        widest = std::max(widest, glm::distance(node.position(), Vec3(5, 0, 0)));
    }
    // A power of 2 spans the whole swing, so the node strays at most 1 to either side. The lower
    // bound shows that it moves at all.
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.1F), testing::Le(1)));

    // With master at 0 the node keeps its last offset and does not return to (5, 0, 0).
    const Vec3 last = node.position();
    node.Find<UITransformNoise>()->master = 0;
    RunFrames(5);
    EXPECT_EQ(node.position(), last);
}

}  // namespace
