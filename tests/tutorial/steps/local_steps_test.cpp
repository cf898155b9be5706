/*
 * Runs the steps of a lesson one at a time and checks what each waits for, what it sets up and
 * what it undoes. Stage builds a scene with two jets, a step and a runner that stays idle until
 * Start plays it; the step has ended once the runner has no current one. EndsWithin lets game time
 * pass while it waits, so an expected false also moves the jets on. Several steps work in pairs of
 * runs, where the first sets something up and the second takes it back, so the number of runs
 * matters.
 */
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/event_trigger.h"
#include "foundation/sequences/execution_group.h"
#include "local/hull/hull_destruction.h"
#include "local/local_test.h"
#include "local/match/score_processor.h"
#include "local/reflexes/auto_target.h"
#include "local/reflexes/auto_throttle.h"
#include "local/reflexes/weapon_reflexes.h"
#include "local/weapons/warhead.h"
#include "tutorial/steps/local_triggers.h"
#include "tutorial/steps/player_respawner.h"

namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using VorunGames::ExecutionSequenceManagement::ExecutionGroup;

/// One step, with its own runner and sound, beside the player's jet and an enemy that is 2500 m ahead of it.
class LocalStepsTest : public LocalTest {
protected:
    /// `others` are more nodes for the step to refer to.
    void Stage(const std::string& step, const std::string& others = "") {
        // Doubled braces come out of fmt as single ones; the two plain pairs take `step` and
        // `others`. As `step` lands inside the brackets of a component list, it may name several
        // components, parted by commas. `others` begins at the indent of this list, so its further
        // lines must bring the same indent with them.
        Place(fmt::format(R"(
            - {{name: Jet, template: local-mig21, position: [0, 3000, 0]}}
            - {{name: Enemy, template: local-mig21, position: [0, 3000, 2500], components: [ObservableCollectionAgent: {{team: 2}}]}}
            - {{name: Runner, components: [ExecutionGroup: {{enabled: false, executions: [Step]}}]}}
            - {{name: Chime, components: [AudioSource: {{clip: ui-confirm}}]}}
            - {{name: Step, components: [{}]}}
            {})",
                          step, others));
        // Without their reflexes and on a straight course, the jets pick no target and fire no
        // shot of their own accord, so a step can end only through what the test does.
        for (const Node* aircraft : {&jet(), &enemy()}) {
            for (const Ref<Reflex>& reflex : aircraft->FindAll<Reflex>()) {
                reflex->SetEnabled(false);
            }
            Part<AircraftFlight>(*aircraft).FlyStraightOn();
        }
        RunFrames();
    }

    static Node& jet() { return NodeNamed("Jet"); }
    static Node& enemy() { return NodeNamed("Enemy"); }
    static void Start() { Get<ExecutionGroup>("Runner").Play(); }
    static bool chimes() { return Get<engine::AudioSource>("Chime").isPlaying(); }

    bool EndsWithin(double seconds) {
        // A runner that was not started has no current step either and would give true at once, so
        // Start has to come first.
        return RunUntil([] { return !Get<ExecutionGroup>("Runner").current; }, seconds);
    }

    void RunStep() {
        Start();
        // Steps that don't wait are done well within this time. A failure here returns from
        // RunStep, not from the test that calls it.
        ASSERT_TRUE(EndsWithin(0.1));
    }
};

TEST_F(LocalStepsTest, AligningWaitsForATargetAndThenForTheNose) {
    Stage("AlignTrigger: {navigation: Jet, targetAligning: 5}");
    Start();
    // The enemy is dead ahead, but as long as it is not the target the step has to go on waiting.
    EXPECT_FALSE(EndsWithin(0.5));
    // From the start of the run this is about 50 degrees off the nose, so the jet has to turn
    // before the angle falls to 5.
    enemy().SetPosition({3000, 3000, 2500});
    Part<Navigation>(jet()).target = enemy();
    EXPECT_FALSE(EndsWithin(0.3));
    ASSERT_TRUE(EndsWithin(6));
    EXPECT_NEAR(engine::Angle(jet().forward(), enemy().position() - jet().position()), 5, 1);
}

TEST_F(LocalStepsTest, OnlyATargetThatWasPickedCountsAsNear) {
    Stage("DistanceTrigger: {navigation: Jet, targetDistance: 2000, audioSource: Chime}");
    Start();
    // At 500 the enemy is well inside the 2000 asked for, but nobody has picked it.
    enemy().SetPosition({0, 3000, 500});
    EXPECT_FALSE(EndsWithin(0.2));
    enemy().SetPosition({0, 3000, 2500});
    Part<Navigation>(jet()).target = enemy();
    // The slower enemy lets the jet close in from 2500, so the step ends as the gap passes 2000.
    Part<AircraftFlight>(enemy()).throttle = 0.3F;
    ASSERT_TRUE(EndsWithin(10));
    EXPECT_NEAR(glm::distance(jet().position(), enemy().position()), 2000, 10);
    EXPECT_TRUE(chimes());
}

TEST_F(LocalStepsTest, RoundsAreComparedAsAsked) {
    Stage("AmmoTrigger: {target: Jet, value: 10}");
    using enum AmmoTrigger::Comparison;
    // Both limits are strict: at exactly 10 rounds `less` and `greater` go on waiting. The same
    // step is played three times, so it must also wait afresh in each run.
    for (const auto& [comparison, waitsAt, endsAt] : {std::tuple{equal, 9, 10}, {less, 10, 9}, {greater, 10, 11}}) {
        Get<AmmoTrigger>("Step").comparison = comparison;
        Part<Shooter>(jet()).current = waitsAt;
        Start();
        EXPECT_FALSE(EndsWithin(0.1)) << waitsAt;
        Part<Shooter>(jet()).current = endsAt;
        EXPECT_TRUE(EndsWithin(0.1)) << endsAt;
    }
}

TEST_F(LocalStepsTest, TheActualThrottleCountsToOneDecimalWithTiesToEven) {
    Stage("ThrottleTrigger: {flight: Jet, targetThrottle: 0.25, audioSource: Chime}");
    RunSeconds(5);
    // To one decimal, 0.25 becomes 0.2, the even neighbour, and 0.26 becomes 0.3, so the step
    // waits on. If ties went up, 0.25 would be 0.3 as well and the step would end here.
    Part<AircraftFlight>(jet()).throttle = 0.26F;
    Start();
    EXPECT_FALSE(EndsWithin(8));
    // The engine follows the lever slowly. The step ends on the way down, when the actual value
    // reaches 0.25 and rounds to 0.2, long before it gets to 0.16.
    Part<AircraftFlight>(jet()).throttle = 0.16F;
    ASSERT_TRUE(EndsWithin(3));
    EXPECT_NEAR(Part<AircraftFlight>(jet()).ActualThrottle(), 0.25, 0.005);
    EXPECT_TRUE(chimes());
}

TEST_F(LocalStepsTest, MissilesAreSpentOnlyWhenTheLastHasArrived) {
    Stage("EmptyMissilesTrigger: {target: Jet}");
    auto& launcher = Part<Launcher>(jet());
    // This leaves a single missile to launch. After it the selector stands at 4, yet the step
    // waits until the missile is no longer in flight.
    launcher.selector = 3;
    Start();
    ASSERT_TRUE(LockOn(jet(), enemy()));
    launcher.Launch();
    EXPECT_FALSE(EndsWithin(2));
    EXPECT_EQ(launcher.selector, 4);
    EXPECT_TRUE(EndsWithin(12));
}

TEST_F(LocalStepsTest, AFlareThatWorksEndsTheWaitEachTime) {
    Stage("MissileBreakTrigger: {target: Jet, audioSource: Chime}");
    for (int run = 0; run < 2; ++run) {
        Start();
        EXPECT_FALSE(EndsWithin(0.1));
        // The event is raised by hand, so no missile has to be fired or decoyed. The second run
        // shows that the success of the first is not carried over.
        Part<CounterMeasureElement>(jet()).onSuccess.Invoke(Part<Radar>(enemy()));
        EXPECT_TRUE(EndsWithin(0.1));
        EXPECT_TRUE(chimes());
    }
}

TEST_F(LocalStepsTest, FourHeatSeekersEndTheWaitForAFlareForGood) {
    Stage("MissileBreakTrigger: {target: Jet, audioSource: Chime}");
    const auto endsAfter = [this](Radar::Type type, int threats) {
        Part<Radar>(enemy()).type = type;
        for (int i = 0; i < threats; ++i) {
            Part<Radar>(jet()).onThreatRemove.Invoke(Part<Radar>(enemy()));
        }
        return EndsWithin(0.1);
    };
    Start();
    // Radar threats don't add to the count, however many go. The heat-seekers add up over separate
    // calls, 3 + 1 = 4.
    EXPECT_FALSE(endsAfter(Radar::Type::Radar, 4));
    EXPECT_FALSE(endsAfter(Radar::Type::IR, 3));
    EXPECT_TRUE(endsAfter(Radar::Type::IR, 1));
    // The count outlives the run: played again, the step ends at once without a new threat.
    RunStep();
}

TEST_F(LocalStepsTest, DestructionComesWithTheLastHitAndDestroyingWithTheExplosion) {
    Stage("TargetDestructionTrigger: {target: Enemy}",
          "- {name: Gone, components: [TargetDstroyingTrigger: {target: Enemy}, ExecutionGroup: {executions: "
          "['.:TargetDstroyingTrigger']}]}");
    // With 0 the wreck stays for a while after the last hit. That keeps the two moments apart
    // which the two steps wait for.
    Part<HullDestruction>(enemy()).instaDestruction = 0;
    Start();
    Part<Hull>(enemy()).TestDamage();
    EXPECT_FALSE(EndsWithin(0.1));
    Part<Hull>(enemy()).LethalDamage();
    EXPECT_TRUE(EndsWithin(0.1));
    // This runner is not disabled in the scene, so it began on its own and has been waiting since
    // then.
    EXPECT_TRUE(Get<ExecutionGroup>("Gone").current);
    EXPECT_TRUE(RunUntil([] { return !Get<ExecutionGroup>("Gone").current; }, 5));
    EXPECT_FALSE(enemy().activeSelf());
}

TEST_F(LocalStepsTest, PickingATargetEndsTheWaitButGivesNoLock) {
    Stage("TargetSelectionTrigger: {target: Jet, audioSource: Chime}");
    Start();
    EXPECT_FALSE(EndsWithin(0.1));
    Part<Navigation>(jet()).target = enemy();
    EXPECT_TRUE(EndsWithin(0.1));
    EXPECT_TRUE(chimes());
    // The same call succeeds at the same range in the test of the last missile, so a picked target
    // alone must not be taken for a lock.
    EXPECT_FALSE(LockOn(jet(), enemy()));
}

// A lesson may begin while the player's jet is down and hidden, before it gets a new one.
TEST_F(LocalStepsTest, AStepArmedWhileItsJetIsHiddenWaitsForIt) {
    Stage("AmmoTrigger: {target: Jet, value: 10}",
          "- {name: Spent, components: [EmptyMissilesTrigger: {target: Jet}, ExecutionGroup: {enabled: false, "
          "executions: ['.:EmptyMissilesTrigger']}]}");
    // The jet is hidden before either step starts, so both have to arm themselves without its
    // being active and without logging an error.
    jet().SetActive(false);
    Start();
    Get<ExecutionGroup>("Spent").Play();
    EXPECT_FALSE(EndsWithin(0.2));
    EXPECT_TRUE(Get<ExecutionGroup>("Spent").current);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    jet().SetActive(true);
    Part<Shooter>(jet()).current = 10;
    EXPECT_TRUE(EndsWithin(0.1));
    // The jet still carries its missiles, so its return must not pass for having spent them.
    EXPECT_TRUE(Get<ExecutionGroup>("Spent").current);
}

TEST_F(LocalStepsTest, AStepWithoutItsReferenceLogsOneErrorAndEnds) {
    Stage("AmmoTrigger");
    // The step has to end in spite of the error, or a lesson would hang on it for good.
    RunStep();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Step\"")));
}

// What a set-up step is expected to make of the drone, one row of the table below for each step.
struct Entrance {
    const char* step;
    engine::Vec3 position;  ///< For a player at (0, 3000, 0) who heads east.
    float heading;
    float throttle;
    float pitchRate;
    // Stands for the gun and the launcher together.
    bool armed;
    // True where the warhead's damage is 0, so that a hit does no harm.
    bool harmless;
    bool picksTargets;
    bool worksThrottle;
};

class ConfiguratorTest : public LocalStepsTest, public testing::WithParamInterface<Entrance> {};

// The first run brings the drone in and the second hides it again. With the player heading east,
// +x is ahead of it: an x of 3000 puts the drone in front, and -3000 with a heading of 90 puts it
// behind on the same course.
TEST_P(ConfiguratorTest, BringsItsEnemyInAndTakesItAway) {
    const Entrance& expected = GetParam();
    Stage(fmt::format("{}: {{target: Jet, targetTemplate: Drone}}", expected.step),
          "- {name: Drone, template: local-mig21, active: false}");
    jet().SetPose({0, 3000, 0}, engine::Euler({0, 90, 0}));
    const Node& drone = NodeNamed("Drone");
    Start();
    // No frame has run since Start, so the pose is read before the drone can fly on from it.
    ASSERT_TRUE(drone.activeSelf());
    EXPECT_LT(glm::distance(drone.position(), expected.position), 0.1F);
    // A heading of 0 may read back as just under 360.
    EXPECT_NEAR(engine::SignedDegrees(drone.eulerAngles().y - expected.heading), 0, 0.1);
    EXPECT_EQ(Part<ObservableCollectionAgent>(drone).team, 2);
    EXPECT_EQ(Part<AircraftFlight>(drone).throttle, expected.throttle);
    EXPECT_EQ(Part<AircraftFlight>(drone).angularVelocity.x, expected.pitchRate);
    EXPECT_EQ(Part<AutoGun>(drone).enabled(), expected.armed);
    EXPECT_EQ(Part<AutoLaunch>(drone).enabled(), expected.armed);
    EXPECT_EQ(Part<Warhead>(drone).damage == 0, expected.harmless);
    EXPECT_EQ(Part<AutoTarget>(drone).enabled(), expected.picksTargets);
    EXPECT_EQ(Part<AutoThrottle>(drone).enabled(), expected.worksThrottle);
    ASSERT_TRUE(EndsWithin(0.1));
    RunStep();
    EXPECT_FALSE(drone.activeSelf());
}

// The step's name also names the test case, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, ConfiguratorTest,
    testing::Values(
        Entrance{"TargetSpawner", {3000, 2500, 500}, 0, 0.5F, 50, true, false, true, true},
        Entrance{"WeakTargetSpawner", {2000, 2800, 0}, 60, 1, 15, false, false, true, false},
        Entrance{"TargetCounterMeasureConfigurator", {-3000, 2500, 500}, 90, 1, 30, false, true, true, false},
        Entrance{"TargetMissileAttackConfigurator", {3000, 2500, 500}, 135, 1, 44, false, true, false, true}),
    [](const auto& info) { return info.param.step; });

TEST_F(LocalStepsTest, TheFlareSetUpGivesTheTurnRateBackButLeavesTheTarget) {
    Stage("PlayerCounreMeasureConfigurator: {target: Jet, cmTarget: Enemy}");
    RunStep();
    // The first run lowers the rates about x and z by 20 each, and the second restores 30 and 90.
    // The target set by the step stays in place after both.
    EXPECT_EQ(Part<AircraftFlight>(jet()).angularVelocity, Vec3(10, 10, 70));
    RunStep();
    EXPECT_EQ(Part<AircraftFlight>(jet()).angularVelocity, Vec3(30, 10, 90));
    EXPECT_EQ(Part<Navigation>(jet()).target, Ref<Node>(enemy()));
}

TEST_F(LocalStepsTest, CheckpointsAreLaidOutLevelAlongTheHeading) {
    Stage("CheckPointsController: {target: Jet, checkPoints: Course}", "- {name: Course}");
    const Node& course = NodeNamed("Course");
    // The course was placed as active, so the controller must have hidden it before the first run.
    EXPECT_FALSE(course.activeSelf());
    // Of pitch, heading and roll the course may take over just the heading of 70; with the others
    // the checkpoints would climb or tilt.
    jet().SetPose({100, 2000, 0}, engine::Euler({-30, 70, 45}));
    RunStep();
    EXPECT_TRUE(course.activeSelf());
    EXPECT_EQ(course.position(), Vec3(100, 2000, 0));
    EXPECT_LT(glm::distance(course.eulerAngles(), Vec3(0, 70, 0)), 0.01F);
    RunStep();
    EXPECT_FALSE(course.activeSelf());
    EXPECT_EQ(course.position(), Vec3(100, 2000, 0));
}

TEST_F(LocalStepsTest, ACheckpointIsPlacedWithinItsFanAtASafeHeight) {
    Stage("CheckPointInforntPlacer");
    // The step is given no reference to the jet and finds it by this tag.
    jet().SetTag("Player");
    // The point lies 500 along the jet's pitch, with its height kept between 1500 and 5000. From
    // 4900 at 60 degrees up it would be at 4900 + 433 = 5333, so it is held at 5000. The way over
    // ground remains 500 x cos 60 = 250, whether or not the height was limited.
    for (const auto& [height, pitch, placedAt] :
         {std::tuple{4900.F, -60.F, 5000.F}, {1000, 0, 1500}, {3000, 0, 3000}}) {
        jet().SetPose({0, height, 0}, engine::Euler({pitch, 0, 0}));
        Start();
        const Vec3 place = NodeNamed("Step").position();
        EXPECT_NEAR(place.y, placedAt, 0.1);
        // The fan opens 15 degrees to either side, and the extra hundredth allows for rounding.
        EXPECT_LE(engine::Angle(engine::kForward, {place.x, 0, place.z}), 15.01F);
        EXPECT_NEAR(std::hypot(place.x, place.z), 500 * std::cos(pitch * engine::kDegToRad), 0.1);
    }
}

TEST_F(LocalStepsTest, BreakingAHeldButtonLetsItGoUntilTheNextRun) {
    // Both components sit on one node, and the breaker has to set off the pointerUp call that a
    // lifted finger would cause. Otherwise the gun would go on firing with its button switched
    // off.
    Stage("EventTriggerBreaker, EventTrigger: {pointerUp: [{on: /Jet/Gun, call: Shooter.Disable}]}");
    Part<Shooter>(jet()).Activate();
    RunStep();
    RunFrames();
    EXPECT_EQ(Part<Shooter>(jet()).shootingStatus, Shooter::ShootingStatus::standby);
    EXPECT_FALSE(Get<engine::EventTrigger>("Step").enabled());
    RunStep();
    EXPECT_TRUE(Get<engine::EventTrigger>("Step").enabled());
}

TEST_F(LocalStepsTest, AStoredFlagSkipsTheStepOfItsNameAndEmptiesTheScore) {
    Stage("PrefstoreSetter: {key: Step}");
    // Checked first, as an empty score after the run would otherwise prove nothing.
    ASSERT_FALSE(ScoreProcessor::score.empty());
    RunStep();
    EXPECT_TRUE(ScoreProcessor::score.empty());
    // The first run stored a flag under the key Step. The runner now finds it for the element of
    // that name and passes over it with a warning.
    RunStep();
    EXPECT_THAT(TakeWarnings(), ElementsAre("Skip element [0] Step"));
}

TEST_F(LocalStepsTest, TheRespawnedPlayerFliesAgainWithOneMissileOnEachPylon) {
    Stage("PlayerRespawner: {target: Jet, activationObjects: [HUD], deathCameras: View, overgManager: Strain}", R"(
            - {name: HUD, active: false}
            - name: View
              components: [CamrigDeathCameraController: {target: Jet, collectiion: combatants}]
              children: [{name: Death Camera, components: [VirtualCamera]}]
            - {name: Strain, components: [AudioSource, OverGManager: {enabled: false, gSense: Jet, mixer: game-mixer}]})");
    // The range is spoiled on purpose: the lock at the end can succeed only if the respawn has
    // restored it.
    Part<Radar>(jet()).distance = 0;
    Part<Hull>(jet()).LethalDamage();
    ASSERT_TRUE(RunUntil([] { return !jet().activeSelf(); }, 5));
    RunFrames(3);
    ASSERT_TRUE(Get<engine::VirtualCamera>("Death Camera").enabled());

    RunStep();
    EXPECT_FALSE(Get<engine::VirtualCamera>("Death Camera").enabled());
    EXPECT_TRUE(NodeNamed("HUD").activeSelf());
    EXPECT_TRUE(Get<OverGManager>("Strain").enabled());
    EXPECT_EQ(Part<Hull>(jet()).current, 100);
    // Exactly one missile for each of the four pylons: any left from before the crash would raise
    // the number.
    EXPECT_EQ(Part<Launcher>(jet()).agents.size(), 4U);
    // The enemy is placed relative to the jet's new pose, so the lock does not depend on where the
    // respawn puts the player.
    enemy().SetPosition(jet().position() + jet().forward() * 2000.0F);
    EXPECT_TRUE(LockOn(jet(), enemy()));
}

}  // namespace
