/*
 * Flies jets through simulated time and checks velocity, afterburner states, navigation, the
 * pilot's blackout, the player's screen effects and the simple flight model. Each test places its
 * nodes with PlaceJet or inline YAML, picks components off them with Part, and lets the Run
 * helpers advance the world before it checks. A Probe has to be made before the events it is to
 * record. Jets from PlaceJet have their reflexes off, so a test switches on just the one it needs.
 */
#include "engine/render/post_processing.h"
#include "local/flight/evasion.h"
#include "local/local_test.h"
#include "local/reflexes/auto_target.h"
#include "local/simple_flight/aiming.h"

namespace {

using Status = AircraftFlight::AfterburnerStatus;
using testing::ElementsAre;

class LocalFlightTest : public LocalTest {};

TEST_F(LocalFlightTest, SettlesAtItsSpeedAndReportsItInItsOwnFrame) {
    // Heading 90 turns the nose from +z to +x, so the same 300 must show up as world x and as
    // local z.
    const auto& flight = Part<AircraftFlight>(PlaceJet(1, {0, 3000, 0}, 90));
    RunSeconds(12);
    EXPECT_NEAR(flight.Velocity().x, 300, 0.1);
    EXPECT_NEAR(flight.LocalVelocity().z, 300, 0.1);
}

TEST_F(LocalFlightTest, TheAfterburnerCyclesAndIsReadyAgainAfterBeingCutOff) {
    auto& flight = Part<AircraftFlight>(PlaceJet(1, {0, 3000, 0}));
    const Probe<Status> statuses(flight.onAfterburner);
    flight.Afterburner();
    RunSeconds(1);
    flight.throttle = 0.4F;
    RunFrames(2);
    // This request falls into the cooldown and must have no effect: a second active in the
    // recorded list, or a throttle other than 0.4, would show that it got through.
    flight.Afterburner();
    RunSeconds(flight.afterburnerCooldown + 0.1);
    EXPECT_THAT(statuses.values(), ElementsAre(Status::active, Status::cooldown, Status::ready));
    EXPECT_EQ(flight.throttle, 0.4F);

    flight.Afterburner();
    // Disabling in mid-burn resets the status at once, with no frame in between, and the throttle
    // ends at 1, not at the earlier 0.4.
    flight.SetEnabled(false);
    flight.SetEnabled(true);
    EXPECT_EQ(flight.afterburnerStatus, Status::ready);
    EXPECT_EQ(flight.throttle, 1);
}

TEST_F(LocalFlightTest, WaypointsAreFlownInTurnAndEvasionGivesTheTargetBack) {
    Place(R"(
- {name: Jet, template: local-f4, position: [0, 3000, 0], components: [AutoTarget: {block: true}]}
- {name: A, position: [1500, 3000, 1500]}
- {name: B, position: [-1500, 3500, 3000]}
- name: Route
  components:
    - PathTracker: {target: Jet, pathPoints: [A, B], triggerDistance: 200}
    - ExecutionGroup: {executions: [~, ".:PathTracker"], loop: true})");
    const Node& jet = NodeNamed("Jet");
    auto& navigation = Part<Navigation>(jet);
    for (const char* waypoint : {"A", "B", "A"}) {
        const Vec3 at = NodeNamed(waypoint).position();
        ASSERT_TRUE(RunUntil([&] { return glm::distance(jet.position(), at) < 210; }, 40)) << waypoint;
    }
    // The loop above ends below 210, while the tracker moves on at 200. This second lets it pass
    // A, so that B is the target when evasion starts.
    RunSeconds(1);
    Part<Evasion>(jet).SetEnabled(true);
    EXPECT_FALSE(navigation.enabled());
    Part<Evasion>(jet).SetEnabled(false);
    EXPECT_EQ(navigation.target->name(), "B");
}

TEST_F(LocalFlightTest, AHardTurnBlacksThePilotOutWhoRecoversAndFindsATargetAgain) {
    Node& jet = PlaceJet(1, {0, 6000, 0});
    Node& enemy = PlaceJet(2, {0, 6000, 9000});
    auto& pilot = Part<PilotGSense>(jet);
    const Probe<bool> consciousness(pilot.onLostConscience);
    RunSeconds(5);
    EXPECT_EQ(pilot.overLoad, 0);

    const float start = engine::Clock::Now();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The destination is a fixed point in the world, so it has to be set anew on each
            // check to stay abeam of the turning jet.
            KeepTurning(jet);
            return !pilot.inConscience;
        },
        30));
    EXPECT_GT(engine::Clock::Now() - start, 4) << "a short break turn must be safe";

    // Knocked out while still reacting to the lack of a target.
    pilot.overLoad = 0;
    Part<AutoTarget>(jet).SetEnabled(true);
    RunFrames(3);
    // Clearing the overload gave the first true, and this gives the second false. The last true
    // needs the pilot to come round by himself.
    pilot.overLoad = 3;
    EXPECT_TRUE(RunUntil([&] { return Part<Navigation>(jet).target.get() == &enemy; }, 15));
    EXPECT_THAT(consciousness.values(), ElementsAre(false, true, false, true));
}

TEST_F(LocalFlightTest, ThePlayerSeesOverloadAndHitsUntilDeathFadesThemOut) {
    Place(R"(
- {name: Jet, template: local-f4, position: [0, 3000, 0]}
- name: Rig
  components: [PlayerDeathHandler: {hull: Jet, hudSystems: [Gauges]}, HitBlurManager: {player: Jet, valueChanging: [[0, 0], [0.5, 1]]}]
  children:
    - {name: Gauges, template: animated-screen}
    - name: Strain
      components:
        - AudioSource: {clip: pilot-strain, loop: true}
        - OverGManager: {gSense: Jet, mixer: game-mixer, filter: 22000, fade: [[0, 0], [1, 1]]})");
    const Node& jet = NodeNamed("Jet");
    const auto& effects = engine::Service<engine::PostProcessing>();
    RunFrames();
    Hurt(jet, 0, 1);
    EXPECT_NEAR(effects.blur, 1, 0.01);
    EXPECT_FLOAT_EQ(Part<PilotGSense>(jet).overLoad, 0.05F);
    RunSeconds(0.6);
    EXPECT_EQ(effects.blur, 0);

    // The fade after death starts from this overload: half of 0.8 is left after 1.5 seconds, and
    // nothing two seconds later.
    Part<PilotGSense>(jet).overLoad = 0.8F;
    Part<Hull>(jet).LethalDamage();
    RunSeconds(1.5);
    EXPECT_FALSE(NodeNamed("Gauges").activeSelf());
    EXPECT_NEAR(effects.vignetteFade, 0.4, 0.02);
    RunSeconds(2);
    EXPECT_NEAR(effects.vignetteFade, 0, 0.01);
}

TEST_F(LocalFlightTest, TheSimpleModelFliesAtItsTargetAndStraightOnWithoutOne) {
    Place(R"(
- {name: Jet, template: simple-jet, position: [0, 3000, 0]}
- {name: Beacon, position: [4000, 3500, 1000]})");
    const Node& jet = NodeNamed("Jet");
    RunSeconds(3);
    EXPECT_NEAR(jet.position().x, 0, 0.01);
    // The beacon lies far to the side, at x 4000 and z 1000, so getting within 150 of it takes a
    // real turn.
    Part<Navigation_>(jet).target = NodeNamed("Beacon");
    EXPECT_TRUE(RunUntil([&] { return glm::distance(jet.position(), NodeNamed("Beacon").position()) < 150; }, 30));
}

}  // namespace
