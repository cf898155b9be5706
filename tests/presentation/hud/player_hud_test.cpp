/*
 * Tests the flight HUD by placing aircraft and the HUD rig in a scene, playing a single finger on
 * the screen and reading back markers, texts and animator states. HudTest supplies the finger.
 * PlayerHudTest adds aircraft at known places and hands the player's one to the hub, which decides
 * whose data the HUD shows and which aircraft it controls. The tests then change targets,
 * positions or blockers and run frames before they look, except where the effect has to be
 * immediate.
 */
#include <gmock/gmock.h>

#include "aircraft/controls/controls_trigger.h"
#include "aircraft/controls/touch_input_triggers.h"
#include "aircraft/damage/damageable.h"
#include "aircraft/damage/shooter.h"
#include "aircraft/flight/afterburner.h"
#include "aircraft/flight/flight.h"
#include "aircraft/flight/rechargable_activation.h"
#include "engine/input/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"
#include "presentation/hud/control_blockers.h"
#include "presentation/hud/ui_marker_labels_clearance.h"
#include "presentation/hud/ui_screen_space_anchor.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace VorunGames;
using namespace VorunGames::UI;
using testing::ElementsAre;
using testing::HasSubstr;

class HudTest : public GameTest {
protected:
    static Vec2 CentreOf(std::string_view name) { return PlacementOf(NodeNamed(name))->ScreenBounds().center(); }
    static std::string TextAt(Node& from, std::string_view path) { return from.FindChild(path)->Find<Text>()->text(); }

    void Press(const Vec2& point) {
        // The position is kept because the input takes absolute points while MoveBy is given
        // offsets. Successive moves therefore add up, and Release lifts the finger where it has
        // got to.
        Service<Input>().Press(0, m_finger = point);
        RunFrames();
    }
    void MoveBy(const Vec2& pixels) {
        Service<Input>().Move(0, m_finger += pixels);
        RunFrames(2);
    }
    void Release() {
        Service<Input>().Release(0, m_finger);
        RunFrames(2);
    }
    void Tap(const Vec2& point) {
        Press(point);
        Release();
    }

private:
    Vec2 m_finger;
};

/// The real HUD among aircraft that stand still, seen by a camera that does too.
class PlayerHudTest : public HudTest {
protected:
    PlayerHudTest() {
        Place(R"(
- {name: Eye, tag: MainCamera, position: [0, 2000, 0], components: [Camera: {fieldOfView: 60}]}
- {name: Mine, tag: Player, template: mig21-aircraft, position: [0, 2000, 0], components: [NetplayPlayerTeam: {team: 1}]}
- {name: mig21-name-friend, template: cruising-mig21, position: [-300, 2000, 1000], components: [ActivationController, NetplayPlayerTeam: {team: 1}]}
- {name: f4-name-near, template: cruising-f4, position: [100, 2000, 800], components: [ActivationController]}
- {name: Far, template: cruising-f4, position: [2000, 2000, 4000], components: [ActivationController]}
- {name: Rig, template: player-rig}
)");
        // The hub gets its aircraft only once the whole scene stands, and the half second lets the
        // HUD settle before a test reads it.
        hub().SetControlTarget(NodeNamed("Mine"));
        RunSeconds(0.5);
    }

    static Controls::ControlsTrigger& hub() { return Get<Controls::ControlsTrigger>("Rig"); }
    static Navigation::ITargetProvider& targeting() { return Get<Navigation::ITargetProvider>("Mine"); }
    static Flight::Flight& flight() { return Get<Flight::Flight>("Mine"); }
    static DamageModel::Shooter& gun() { return Get<DamageModel::Shooter>("Mine"); }

    // Looks a marker up by the name of the aircraft it is anchored to. An empty Ref means that no
    // marker follows that aircraft, which several tests check for. Where the result is
    // dereferenced at once, the marker has to exist.
    static Ref<Node> MarkerOf(std::string_view aircraft) {
        for (const auto& anchor : NodeNamed("Markers").FindAllInChildren<UIScreenSpaceAnchor>()) {
            if (anchor->anchor->name() == aircraft) {
                return anchor->node();
            }
        }
        return nullptr;
    }

    /// Drags the reticle onto that aircraft's marker, and lets go.
    void DropReticleOn(std::string_view aircraft) {
        Press({640, 200});
        // A short first move starts the drag, and the way is measured only afterwards because the
        // reticle may have moved with it. Dividing by sensivity turns canvas units into finger
        // travel: at a sensivity of 2, a way of 300 units would take 150 pixels.
        MoveBy({0, 20});
        const Vec2 way = MarkerOf(aircraft)->localPosition() - NodeNamed("Reticle").localPosition();
        MoveBy(way / Get<UIDraggableContainer>("Reticle").sensivity);
        Release();
    }
};

TEST_F(PlayerHudTest, MarksEveryOtherLivingAircraft) {
    EXPECT_FALSE(MarkerOf("Mine"));
    Node& near = *MarkerOf("f4-name-near");
    // The aircraft is 100 across and 800 ahead, a slope of 0.125. Divided by tan 30 = 0.577 and
    // multiplied by 360, half the height of the canvas, that gives 78.
    EXPECT_NEAR(near.localPosition().x, 78, 1);
    EXPECT_EQ(TextAt(near, "Sign/Above/Type"), "F-4");
    EXPECT_EQ(TextAt(near, "Sign/Below/Distance"), "0.8 km");
    // Far is about 4.5 km away: it has a marker, but the type on it stays blank.
    EXPECT_EQ(TextAt(*MarkerOf("Far"), "Sign/Above/Type"), "");
    const auto& colours = [](const Node& marker) { return marker.FindInChildren<Picture>()->color; };
    // An enemy's marker leans towards red and a friend's towards blue.
    EXPECT_GT(colours(near).r, colours(near).b);
    EXPECT_LT(colours(*MarkerOf("mig21-name-friend")).r, colours(*MarkerOf("mig21-name-friend")).b);

    // Now the aircraft is slightly behind the camera and far to the right. The marker must count
    // as off the screen, and its edge arrow, which points along its own up axis, must point right.
    NodeNamed("f4-name-near").SetPosition({900, 2000, -100});
    RunFrames(2);
    EXPECT_FALSE(near.Find<Animator>()->GetBool("OnScreen"));
    EXPECT_LT(Angle(near.FindChild("Edge")->localRotation() * kUp, kRight), 1);

    Get<DamageModel::Damageable>("f4-name-near").LethalHit();
    // No frame runs in between, so the marker has to go with the hit itself.
    EXPECT_FALSE(MarkerOf("f4-name-near"));
}

TEST_F(PlayerHudTest, AMarkerInTheSightKeepsItsLabelsOffTheRing) {
    // Measures the extent of the text and not its layout rect, which can be larger than the
    // letters, and converts it to screen pixels around the centre of that rect.
    const auto boxOf = [](Node& marker, std::string_view label) {
        const Placement placement = *PlacementOf(*marker.FindChild(label));
        const Vec2 half = marker.FindChild(label)->Find<Text>()->PreferredSize() * placement.canvasScale * 0.5F;
        const Vec2 centre = placement.ToScreen(placement.rect.center());
        return Rect{centre - half, centre + half};
    };
    const Rect ring = PlacementOf(*NodeNamed("Reticle").FindChild("Ring"))->ScreenBounds();
    const auto clearOfRing = [&](const Rect& box) {
        // Clamping the ring's centre into the box yields the point of the box nearest to it. If
        // that point is at least a radius away, no part of the box is inside the ring.
        const Vec2 nearest = glm::clamp(ring.center(), box.min, box.max);
        return glm::length(nearest - ring.center()) >= ring.width() / 2;
    };
    NodeNamed("f4-name-near").SetPosition({0, 2000, 800});
    RunFrames(2);
    Node& marker = *MarkerOf("f4-name-near");
    const float centre = PlacementOf(marker)->ScreenBounds().center().y;
    // The label checks mean something only while the marker really sits in the middle of the ring,
    // so the test stops here if it does not.
    ASSERT_LT(glm::length(PlacementOf(marker)->ScreenBounds().center() - ring.center()), 5);
    const Rect type = boxOf(marker, "Sign/Above/Type");
    const Rect distance = boxOf(marker, "Sign/Below/Distance");
    EXPECT_TRUE(clearOfRing(type));
    EXPECT_TRUE(clearOfRing(distance));
    EXPECT_GT(type.min.y, centre) << "the name stays above the marker";
    EXPECT_LT(distance.max.y, centre) << "and the distance below it";

    // At 400 across and 800 ahead the marker is some 312 units from the centre, well off the ring,
    // and the labels must return to exactly where they were laid out.
    NodeNamed("f4-name-near").SetPosition({400, 2000, 800});
    RunFrames(2);
    EXPECT_EQ(marker.FindChild("Sign/Above")->localPosition(), Vec3(0));
    EXPECT_EQ(marker.FindChild("Sign/Below")->localPosition(), Vec3(0));
}

// ClearOfDisc compares the way out along away (1 is up, -1 down) with the way along side (1 is
// right, -1 left) and takes the shorter. For the box from (2, 6) to (10, 10), going down takes 10
// + sqrt(100 - 4) = 19.8. Going right takes 6, because at height 6 the rim is at x = sqrt(100 -
// 36) = 8 and the box starts at 2.
TEST(UIMarkerLabelsClearanceTest, ALabelTakesTheShorterWayOffTheDisc) {
    struct Case {
        Rect box;
        float away, side;
        Vec2 move;
    };
    // A disc of radius 10 at the origin, and labels 8 wide and 4 tall.
    const Case cases[] = {
        {{{-4, 2}, {4, 6}}, 1, 1, {0, 8}},        // over the centre: up, just past the top
        {{{-4, -6}, {4, -2}}, -1, 1, {0, -8}},    // under it: down
        {{{-4, 12}, {4, 16}}, 1, 1, {0, 0}},      // above the disc already
        {{{8, 8}, {16, 12}}, -1, 1, {0, 0}},      // beyond its rim at the corner
        {{{2, 6}, {10, 10}}, -1, 1, {6, 0}},      // down a long way, or a little to the right
        {{{-10, 6}, {-2, 10}}, -1, -1, {-6, 0}},  // the same on the left
        {{{-4, -2}, {4, 2}}, 1, -1, {0, 12}},     // across the centre
    };
    for (const Case& c : cases) {
        const Vec2 move = ClearOfDisc(c.box, {0, 0}, 10, c.away, c.side);
        EXPECT_NEAR(move.x, c.move.x, 1e-4) << c.box.min.x << ", " << c.box.min.y;
        EXPECT_NEAR(move.y, c.move.y, 1e-4) << c.box.min.x << ", " << c.box.min.y;
    }
}

TEST_F(PlayerHudTest, APutAwayPanelStaysPutWhenTheViewPassesOnAfterTheEnd) {
    Node& bar = *Place("[{name: Bar, template: fading-panel, components: [SystemUIController]}]");
    RunSeconds(1);
    // The panel is switched off before the hub changes aircraft, so anything it does in answer
    // happens on an inactive node. A logged error would be the only trace of trouble, which is why
    // the log is checked.
    bar.SetActive(false);
    hub().SetControlTarget(NodeNamed("Far"));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PlayerHudTest, MarkersServeTheNextAircraftOfTheHub) {
    // The markers must go as soon as the hub lets go of its aircraft, and the HUD then has to get
    // through a few frames with none at all.
    hub().BreakControlTarget();
    EXPECT_FALSE(MarkerOf("Far"));
    RunFrames(3);

    hub().SetControlTarget(NodeNamed("Far"));
    Get<Navigation::ITargetProvider>("Far").SetTarget(NodeNamed("Mine"));
    // The former aircraft takes a target as well, to prove that the tracking mark follows the
    // choice of the aircraft now under control and no longer that of the old one.
    targeting().SetTarget(NodeNamed("f4-name-near"));
    EXPECT_FALSE(MarkerOf("Far"));
    EXPECT_TRUE(MarkerOf("Mine")->Find<Animator>()->GetBool("Tracking"));
    EXPECT_FALSE(MarkerOf("f4-name-near")->Find<Animator>()->GetBool("Tracking"));
}

TEST_F(PlayerHudTest, ATapTakesATargetAndADragSteersAndCatchesOnlyEnemies) {
    Tap({640, 200});
    EXPECT_EQ(targeting().Current(), Ref<Node>(NodeNamed("f4-name-near")));

    // Dropped on a friend, the reticle clears the target taken before but still sets the course.
    // The destination is compared as a direction from the player's own position, so its distance
    // does not matter.
    DropReticleOn("mig21-name-friend");
    EXPECT_FALSE(targeting().Current());
    EXPECT_LT(Angle(flight().Destination() - Vec3(0, 2000, 0), {-300, 0, 1000}), 0.5F);

    DropReticleOn("Far");
    EXPECT_EQ(targeting().Current(), Ref<Node>(NodeNamed("Far")));
}

TEST_F(PlayerHudTest, TheLeadShowsInAnAttackAndFollowsTheAimOffset) {
    const Animator& aim = Get<Animator>("Aim");
    // Far is about 4.5 km off, well beyond the 1100 that the range picture is measured against, so
    // having a target is not enough to show the aim.
    targeting().SetTarget(NodeNamed("Far"));
    RunSeconds(0.2);
    EXPECT_FALSE(aim.GetBool("Show"));

    targeting().SetTarget(NodeNamed("f4-name-near"));
    RunSeconds(0.2);
    EXPECT_TRUE(aim.GetBool("Show"));
    // Nobody moves, so there is no lead, and the line is as long as the marker's distance from the
    // centre, 78. The range is sqrt(100 * 100 + 800 * 800) = 806 out of 1100, a fill of about
    // 0.73.
    EXPECT_NEAR(NodeNamed("Lead").localPosition().x, 0, 1);
    EXPECT_NEAR(Get<RectTransform>("Aim Line").size.y, 78, 1);
    EXPECT_NEAR(Get<Picture>("Range").fill(), 806.0 / 1100, 0.01);

    Press(CentreOf("Gun Button"));
    MoveBy({-100, 0});
    RunFrames(5);
    // The line sits at the marker, 78 to the right, less what the finger has dragged: 100 pixels
    // to the left times sensivity.
    EXPECT_NEAR(NodeNamed("Aim Line").localPosition().x, 78 - 100 * Get<UIAimingPointControl>("Gun Button").sensivity,
                2);
    Release();
    EXPECT_LT(glm::length(flight().DestinationOffset()), 0.1F);

    // A point behind the camera can still be given a place on the canvas, and that place must not
    // turn into an aim offset.
    NodeNamed("f4-name-near").SetPosition({100, 2000, -800});
    RunSeconds(0.2);
    EXPECT_LT(glm::length(flight().DestinationOffset()), 0.1F) << "with the target behind the camera";

    NodeNamed("f4-name-near").SetPosition({100, 2000, 800});
    RunSeconds(0.2);
    // The aim has to be showing again first, otherwise finding it hidden after the aircraft is
    // destroyed would prove nothing.
    ASSERT_TRUE(aim.GetBool("Show"));
    Destroy(NodeNamed("Mine"));
    RunFrames(3);
    EXPECT_FALSE(aim.GetBool("Show"));
    EXPECT_EQ(TextAt(NodeNamed("Speed"), "Value"), "");
}

TEST_F(PlayerHudTest, TheGunPanelCountsRoundsAndTheRecharge) {
    Node& button = NodeNamed("Gun Button");
    EXPECT_EQ(TextAt(button, "Caption"), "23 mm cannon");
    EXPECT_EQ(TextAt(NodeNamed("Altitude"), "Value"), "2000");

    Press(CentreOf("Gun Button"));
    // The finger stays on the button until the rounds are spent and the recharge starts. A second
    // later the countdown must therefore read rechargingDuration less one.
    ASSERT_TRUE(RunUntil([] { return gun().IsRecharging(); }, 10));
    RunSeconds(1);
    EXPECT_EQ(TextAt(button, "Ammo"), "0/" + std::to_string(gun().ammo));
    EXPECT_NEAR(std::stod(TextAt(button, "Countdown")), gun().rechargingDuration - 1, 0.15);
    EXPECT_TRUE(button.Find<Animator>()->IsInState("Reloading"));

    // The panel must read the gun of the new aircraft, which has not fired, and so leave the
    // reloading state.
    hub().SetControlTarget(NodeNamed("Far"));
    RunFrames(2);
    EXPECT_TRUE(button.Find<Animator>()->IsInState("Loaded"));
}

TEST_F(PlayerHudTest, ASlowGunButtonFiresOnlyUnderARestingFingerAndIsNeverLeftFiring) {
    // The pad is placed inactive, moved under the rig and only then switched on, so that its
    // control first becomes active with the rig above it.
    Place("[{name: Pad, template: ui-canvas, active: false, components: [UIGunControl]}]")->SetParent(NodeNamed("Rig"));
    NodeNamed("Pad").SetActive(true);
    UIGunControl& control = Get<UIGunControl>("Pad");
    // Holds a finger down for 0.15 seconds, lets the caller interfere, waits 0.3 more and reports
    // whether the gun is firing. Whatever happened meanwhile, the gun must be quiet after the
    // final release, even when the finger had been lifted before.
    const auto firesAfter = [this](const std::function<void()>& meanwhile) {
        Press({600, 300});
        RunSeconds(0.15);
        meanwhile();
        RunSeconds(0.3);
        const bool fires = gun().IsShooting();
        Release();
        EXPECT_FALSE(gun().IsShooting());
        return fires;
    };

    // A resting finger may wander a little: 30 pixels still count as rest, 40 do not.
    EXPECT_TRUE(firesAfter([&] { MoveBy({30, 0}); }));
    EXPECT_FALSE(firesAfter([&] { MoveBy({40, 0}); }));
    EXPECT_FALSE(firesAfter([&] { Release(); }));
    EXPECT_FALSE(firesAfter([&] {
        control.SetBlock(true);
        Release();
    }));
    // The block from the case before is still on, so an undisturbed hold must not fire either.
    EXPECT_FALSE(firesAfter([] {}));
    control.SetBlock(false);
    // The finger rests for 0.45 seconds in all, long enough to fire, before the hub drops the
    // aircraft. The gun of the dropped aircraft must then stop although the finger is still down.
    EXPECT_FALSE(firesAfter([&] {
        RunSeconds(0.3);
        hub().BreakControlTarget();
    }));
}

TEST_F(PlayerHudTest, AFingerThatLiftsDuringARechargeLetsGoOfTheTriggerEvenUnderABlock) {
    Place("[{name: Pad, template: ui-canvas, active: false, components: [UIGunControl]}]")->SetParent(NodeNamed("Rig"));
    NodeNamed("Pad").SetActive(true);
    Press({600, 300});
    ASSERT_TRUE(RunUntil([] { return gun().IsRecharging(); }, 10));
    // The block arrives while the finger is down and the gun recharging. If the release were
    // swallowed by it, the trigger would stay pulled and the gun would fire again once the
    // recharge ends.
    Get<UIGunControl>("Pad").SetBlock(true);
    Release();
    ASSERT_TRUE(RunUntil([] { return !gun().IsRecharging(); }, 10));
    EXPECT_FALSE(gun().IsShooting());
}

TEST_F(PlayerHudTest, ABlockerTakesAControlAwayAndGivesItBack) {
    Place(
        "[{name: Locks, components: [PlayerMarkerSelectionBlocker, PlayerThrottleControlBlocker, "
        "PlayerGunControlBlocker: {playerUITag: Nowhere}]}]");
    // The same routine serves both ways: one run takes the control away and the next gives it
    // back.
    const auto run = [](auto& blocker) { blocker.StartRoutine(Ref<Step>(blocker)); };

    run(Get<Controls::PlayerMarkerSelectionBlocker>("Locks"));
    Tap({640, 200});
    EXPECT_FALSE(targeting().Current());
    run(Get<Controls::PlayerMarkerSelectionBlocker>("Locks"));
    Tap({640, 200});
    EXPECT_TRUE(targeting().Current());

    AircraftInputHandler& input = Get<AircraftInputHandler>("Mine");
    // The set action is switched on by hand, yet the first run must leave both actions on and the
    // second both off. The two move together; if each flipped by itself, the set action would be
    // off after the first run.
    input.throttleSetAction->Enable();
    for (const bool enabled : {true, false}) {
        run(Get<Controls::PlayerThrottleControlBlocker>("Locks"));
        EXPECT_EQ(input.throttleChangeAction->enabled(), enabled);
        EXPECT_EQ(input.throttleSetAction->enabled(), enabled);
    }

    // No object carries this tag, so the blocker must log a single error that names it.
    run(Get<Controls::PlayerGunControlBlocker>("Locks"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(PlayerHudTest, TheThrottleAndAfterburnerPadsAnswerOnlyWhileTheirBlockersLetThem) {
    Place("[{name: Locks, components: [PlayerThrottleControlBlocker, PlayerAfterburnerControlBlocker]}]");
    const auto run = [](auto& blocker) { blocker.StartRoutine(Ref<Step>(blocker)); };
    Get<AircraftInputHandler>("Mine").SetEnabled(true);
    RunFrames(2);
    const Aircraft& aircraft = Get<Aircraft>("Mine");
    const RechargableActivation& afterburner = Get<RechargableActivation>("Mine");
    // Counts the double taps the button announces, so a blocked pad is shown to be silent as well
    // as without effect.
    Probe<> doubleTaps(Get<AfterburnerTouchInputTrigger>("Afterburner Button").onDoubleTap);
    const auto slideThrottle = [&] {
        Press(CentreOf("Throttle"));
        MoveBy({0, -60});
        Release();
    };
    const auto tapTwice = [&] {
        Tap(CentreOf("Afterburner Button"));
        Tap(CentreOf("Afterburner Button"));
    };

    run(Get<Controls::PlayerThrottleControlBlocker>("Locks"));
    run(Get<Controls::PlayerAfterburnerControlBlocker>("Locks"));
    slideThrottle();
    tapTwice();
    EXPECT_FLOAT_EQ(aircraft.Knob(), 1);
    EXPECT_FALSE(afterburner.IsActive);
    EXPECT_EQ(doubleTaps.count(), 0);
    // The pause keeps the blocked taps from pairing with the ones that follow, which would upset
    // the count of one below.
    RunSeconds(0.5);

    run(Get<Controls::PlayerThrottleControlBlocker>("Locks"));
    run(Get<Controls::PlayerAfterburnerControlBlocker>("Locks"));
    slideThrottle();
    EXPECT_LT(aircraft.Knob(), 1);
    tapTwice();
    EXPECT_TRUE(afterburner.IsActive);
    EXPECT_EQ(doubleTaps.count(), 1);
}

// Uses the plain fixture with the bench template, because here throttle and afterburner belong to
// the flight model itself and not to Aircraft and RechargableActivation.
TEST_F(HudTest, TheFlightModelsOwnThrottleAndAfterburnerAnswerTheirControls) {
    Place("[{template: bench-hud}]");
    RunSeconds(1);
    Node& jet = *Node::FindByTag("BenchJet");
    Node& panel = NodeNamed("Bench Panel");
    EXPECT_EQ(TextAt(panel, "Throttle/Value"), "100 %");

    Press(CentreOf("Throttle"));
    MoveBy({0, -60});
    RunSeconds(0.15);
    // 60 pixels down take off 25 %, so the whole range would be 240 pixels.
    EXPECT_EQ(TextAt(panel, "Throttle/Value"), "75 %");
    EXPECT_TRUE(panel.Find<Animator>()->IsInState("Turned"));
    // While the gun fires, a drag on the throttle must change nothing, so 30 pixels up leave it at
    // 0.75.
    jet.Find<DamageModel::Shooter>()->Activate();
    RunFrames(2);
    MoveBy({0, 30});
    EXPECT_FLOAT_EQ(jet.Find<Flight::Flight>()->Throttle(), 0.75F);
    jet.Find<DamageModel::Shooter>()->Deactivate();
    RunFrames(2);
    // At the rate seen above, 150 pixels down would lead below 0.3, so the throttle must stop
    // there.
    MoveBy({0, -150});
    Release();
    EXPECT_FLOAT_EQ(jet.Find<Flight::Flight>()->Throttle(), 0.3F);

    const Flight::Afterburner& afterburner = *jet.Find<Flight::Afterburner>();
    const Vec2 button = CentreOf("Afterburner Button");
    Tap(button);
    // The second tap comes too late for the first, and the third lands 40 pixels away from the
    // second, so neither makes a pair. The third still counts as a first tap, and the fourth at
    // the same spot completes it.
    RunSeconds(0.3);
    Tap(button);
    Tap(button + Vec2(40, 0));
    EXPECT_FALSE(afterburner.IsActive());
    Tap(button + Vec2(40, 0));
    EXPECT_TRUE(afterburner.IsActive());
    EXPECT_TRUE(panel.Find<Animator>()->IsInState("Burning"));

    // Two seconds after the burn has ended, the countdown must have fallen by those two seconds
    // from the full cooldown.
    RunSeconds(afterburner.duration + 2);
    EXPECT_TRUE(panel.Find<Animator>()->IsInState("Cooling"));
    EXPECT_NEAR(std::stod(TextAt(panel, "Afterburner Button/Countdown")), afterburner.cooldown - 2, 0.2);
}

}  // namespace
