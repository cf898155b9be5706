/*
 * Flies three drones before the local player's cameras and checks which view is live, what it
 * looks at and how much the picture shakes. Tests change the target, the radar's situation or the
 * hull, run frames, and then ask the camera brain for its live camera. The views are told apart by
 * the name of the node above that camera. Shaking is measured as the jet's movement in screen
 * pixels.
 */
#include "engine/camera/camera_brain.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/game_test.h"
#include "tutorial/cameras/death_view.h"
#include "tutorial/cameras/impulses.h"

namespace {

using namespace engine;

class LocalCamerasTest : public GameTest {
protected:
    void SetUp() override {
        // The automatic parts are left out so that the drones do not choose targets, shoot or
        // change their throttle by themselves. What happens in a test is then the test's own
        // doing.
        AddContent("templates/drone.yaml",
                   "{template: local-mig21, without: [DestructionDisabler, AutoTarget, AutoGun, AutoLaunch, "
                   "AutoThrottle, AutoCounterMeasure]}");
        Place(R"(
- template: main-camera
- {name: Jet, template: drone, position: [0, 3000, 0]}
- {name: Bystander, template: drone, position: [-600, 3000, 4000]}
- {name: Enemy, template: drone, position: [300, 3000, 4000], components: [ObservableCollectionAgent: {team: 2}]}
- template: local-player-cameras
  children:
    - {name: Follow View, components: [CamrigFollowViewController: {target: Jet}]}
    - {name: Tracking View, components: [CamrigTargetTrackingViewController: {target: Jet}]}
    - {name: Attack View, components: [CamrigTargetAttackViewController: {target: Jet}]}
    - {name: Missile View, components: [CamrigMissilesTrackingCameraController: {target: Jet}]}
    - {name: Death View, components: [CamrigDeathCameraController: {target: Jet}]}
    - name: Shakes
      components:
        - CamrigVelocityImpulseSource: {rigidbody: Jet}
        - CamrigAfterburnerImpulseSource: {flight: Jet}
        - CamrigGunImpulseSource: {shooter: /Jet/Gun}
        - CamrigLauncherImpulseSource: {launcher: /Jet/Launcher}
        - CamrigHullHitImpulseSource: {hull: Jet})");
        for (const char* name : {"Jet", "Bystander", "Enemy"}) {
            Get<AircraftFlight>(name).FlyStraightOn();
        }
        // Gives flight and cameras time to settle before a test takes its first measure.
        RunSeconds(3);
    }

    static VirtualCamera& live() { return *CameraBrain::Main()->liveCamera(); }
    static std::string view() { return live().node().parent()->name(); }
    static void Target(const Ref<Node>& target) { Get<Navigation>("Jet").target = target; }

    bool Reaches(const std::string& wanted, double seconds) {
        return RunUntil([&] { return view() == wanted; }, seconds);
    }

    /// How far the jet strays from its place on the screen, in pixels.
    float Shake(int frames) {
        const auto place = [] { return Vec2(Camera::Main()->WorldToScreen(NodeNamed("Jet").position())); };
        const Vec2 start = place();
        float pixels = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // The greatest distance from the starting point counts, not the path's length, so a
            // steady drift shows up here as well as a tremble.
            pixels = std::max(pixels, glm::distance(place(), start));
        }
        return pixels;
    }
};

TEST_F(LocalCamerasTest, TheViewFollowsTargetAndLock) {
    EXPECT_EQ(view(), "Follow View");
    Target(NodeNamed("Enemy"));
    EXPECT_TRUE(Reaches("Attack View", 1));
    const VirtualCamera* attack = &live();
    RunSeconds(3);
    EXPECT_EQ(Get<Radar>("Jet").status, Radar::Status::locked);
    // The lock must not swap the camera for another. Comparing addresses shows this where the
    // view's name might stay the same.
    EXPECT_EQ(&live(), attack);

    Target(NodeNamed("Bystander"));
    RunSeconds(0.2);
    EXPECT_EQ(live().lookAt.get(), &NodeNamed("Bystander"));
    // Puts the target 3000 out along the jet's own x axis, off to its side, where the attack view
    // has to give way.
    NodeNamed("Bystander").SetPosition(NodeNamed("Jet").PointToWorld({3000, 0, 0}));
    EXPECT_TRUE(Reaches("Tracking View", 0.2));
    Target(nullptr);
    EXPECT_TRUE(Reaches("Follow View", 0.1));
}

TEST_F(LocalCamerasTest, TheMissileViewFramesEveryMissileInFlightAndNoOther) {
    Launcher& launcher = *NodeNamed("Jet").FindInChildren<Launcher>();
    Target(NodeNamed("Enemy"));
    for (const std::size_t count : {1U, 2U}) {
        // The second round has to wait for the launcher to be ready again while the first missile
        // is still in flight, or the count of 2 below is not reached.
        ASSERT_TRUE(RunUntil([&] { return Get<Radar>("Jet").status == Radar::Status::locked && launcher.ready(); }, 5));
        launcher.Launch();
        ASSERT_TRUE(RunUntil([&] { return launcher.activeMissiles.size() == count; }, 5));
        // The view is checked a frame later, after the cameras have had a chance to react to the
        // new missile.
        RunFrames();
        ASSERT_EQ(view(), "Missile View");
        const auto& members = live().lookAt->Find<TargetGroup>()->members;
        // The group holds the target first and then the missiles in the launcher's order. With two
        // in flight, members 1 and 2 are missiles 0 and 1.
        EXPECT_EQ(members.at(0).target.get(), &NodeNamed("Enemy"));
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(members.at(i + 1).target.get(), &launcher.activeMissiles.at(i)->node());
        }
    }
    // The view may only be left when no missile remains, so the test waits for the flights to end.
    ASSERT_TRUE(RunUntil([&] { return launcher.activeMissiles.empty(); }, 30));
    RunFrames();
    EXPECT_NE(view(), "Missile View");
}

class DeathViewTest : public LocalCamerasTest, public testing::WithParamInterface<float> {};
// The parameter becomes `instaDestruction`: 0 for the jet that burns first, 1 for the one that
// explodes at once.
INSTANTIATE_TEST_SUITE_P(BurningOrExplodingAtOnce, DeathViewTest, testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Burning" : "ExplodingAtOnce"; });

TEST_P(DeathViewTest, LooksAtTheKillerAndThenAtSomebodyAlive) {
    Get<HullDestruction>("Jet").instaDestruction = GetParam();
    // The dealer's id is what links the damage to the enemy, whom the view is expected to show as
    // the killer.
    Hull::Damage damage{.dealer = Get<ObservableCollectionAgent>("Enemy").NumericId(), .value = 1000};
    Get<Hull>("Jet").OnDamage(damage);
    ASSERT_TRUE(Reaches("Death View", 6));
    RunSeconds(1);
    EXPECT_EQ(live().lookAt.get(), &NodeNamed("Enemy"));
    // With the player's jet and the enemy both gone, the bystander is the only one left to look
    // at.
    Get<Hull>("Enemy").LethalDamage();
    RunFrames(2);
    EXPECT_EQ(live().lookAt.get(), &NodeNamed("Bystander"));
    Get<CamrigDeathCameraController>("Death View").Reset();
    EXPECT_TRUE(Reaches("Follow View", 0.1));
}

TEST_F(LocalCamerasTest, GunHitsAndAfterburnerShakeOnlyWhileTheyLast) {
    Shooter& gun = *NodeNamed("Jet").FindInChildren<Shooter>();
    // The baseline: undisturbed flight moves the jet by less than a pixel in 40 frames, so the
    // larger values below come from the shakes.
    EXPECT_LT(Shake(40), 1);
    gun.Activate();
    EXPECT_GT(Shake(40), 2);
    gun.Disable();
    // Lets the gun's shaking fade, so that it does not count towards the hull hit.
    RunSeconds(0.5);
    Get<Hull>("Jet").TestDamage();
    EXPECT_GT(Shake(40), 3);
    Get<AircraftFlight>("Jet").Afterburner();
    EXPECT_GT(Shake(40), 1.5);
    // Long enough for the afterburner's shaking to end, after which the baseline must hold again.
    RunSeconds(6);
    EXPECT_LT(Shake(40), 1);
}

TEST_F(LocalCamerasTest, TheGyroscopeGivesALittleAndNotDuringABlend) {
    const auto tilt = [] { return Angle(live().state().orientationCorrection * kForward, kForward); };
    // With the impulse sources off, only the gyroscope is left to move the picture.
    NodeNamed("Shakes").SetActive(false);
    Service<Input>().SetRotationRate({0, 2, 0});
    // After two seconds of steady turning the shift must be visible, yet stay under a tenth of the
    // screen's height. The correction is therefore limited and does not add up the rotation
    // without end.
    EXPECT_THAT(Shake(120), testing::AllOf(testing::Gt(5), testing::Lt(Screen::height() / 10)));
    EXPECT_NEAR(tilt(), 1.2, 0.1);

    Target(NodeNamed("Enemy"));
    // Chosen to land inside the blend to the new view. The assertion below confirms it, as a small
    // tilt would otherwise prove nothing about blending.
    RunSeconds(0.7);
    ASSERT_TRUE(CameraBrain::Main()->isBlending());
    EXPECT_LT(tilt(), 0.1);
}

}  // namespace
