/*
 * Flies a jet under the player's cameras and judges the picture: where jet and aim stand on
 * screen, how fast the view turns and which view is live. Fly has to come first, as it places the
 * scene and lets it settle. Steer closes a loop: it points the jet at a reticle through the
 * present camera, the camera follows the jet, and so a reticle held off the middle keeps the turn
 * going.
 */
#include "aircraft/controls/controls_trigger.h"
#include "aircraft/damage/hit_aggregator.h"
#include "aircraft/flight/aircraft.h"
#include "engine/camera/camera_brain.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "presentation/cameras/pool_switchers.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace VorunGames;

/// A jet as the player flies it, under the game's own cameras.
class PlayerCamerasTest : public GameTest {
protected:
    void Fly(const std::string& jet, bool shakes = false) {
        Place(fmt::format(R"(
- template: main-camera
- {{name: Jet, template: {}-aircraft, position: [0, 3000, 0], without: [ActivationController, Pilot]}}
- {{name: Enemy, template: mig21-aircraft, position: [0, 3000, 600], without: [ActivationController, Pilot]}}
- {{name: Hub, components: [ControlsTrigger], children: [template: player-cameras]}})",
                          jet));
        // The steering checks hold the picture to half a pixel, which leaves no room for shaking.
        NodeNamed("Shakes").SetActive(shakes);
        Get<Controls::ControlsTrigger>("Hub").SetControlTarget(NodeNamed("Jet"));
        RunSeconds(4);
    }

    static Flight::Flight& flight() { return Get<Flight::Flight>("Jet"); }
    // The live camera sits below the node of its view, so the parent's name tells which view is
    // on.
    static std::string view() { return CameraBrain::Main()->liveCamera()->node().parent()->name(); }
    static void Target(const Ref<Node>& target) { Get<Navigation::ITargetProvider>("Jet").SetTarget(target); }

    /// In screen heights from the middle.
    static Vec2 OnScreen(const Vec3& point) {
        // Both axes are divided by the height, so distances count alike in x and y, and the upper
        // and lower edges lie at 0.5 and -0.5.
        return (Vec2(Camera::Main()->WorldToScreen(point)) - Screen::size() / 2.0F) / Screen::height();
    }
    static Vec2 jetOnScreen() { return OnScreen(NodeNamed("Jet").position()); }

    /// One frame with the reticle held that far from the middle.
    void Steer(const Vec2& reticle, double frame = kFrame) {
        const Ray ray = Camera::Main()->ScreenRay(Screen::size() / 2.0F + reticle * Screen::height());
        // Keeps the jet's own aiming from replacing the destination. That lies 1e6 away, where the
        // gap between camera and jet hardly matters.
        Get<Navigation::IAimingProvider>("Jet").SetEnabled(false);
        flight().SetDestination(ray.origin + ray.direction * 1e6F);
        game().RunFrame(frame);
    }
};

class SteeringTest : public PlayerCamerasTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    void SetUp() override { Fly(std::get<0>(GetParam())); }
    static int rate() { return std::get<1>(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(JetsAndFrameRates, SteeringTest,
                         testing::Combine(testing::Values("mig21", "f4"), testing::Values(30, 60)),
                         [](const auto& info) {
                             return fmt::format("{}At{}Fps", std::get<0>(info.param), std::get<1>(info.param));
                         });

TEST_P(SteeringTest, AHeldReticleGivesALevelTurnWithASteadyPictureAndLettingGoSettles) {
    const Vec2 place = jetOnScreen();
    EXPECT_NEAR(place.x, 0, 0.01);
    EXPECT_NEAR(place.y, -0.25, 0.07);

    const Node& camera = NodeNamed("Main Camera");
    float turned = 0;
    float lastTurn = 0;
    for (int frame = 0; frame < 6 * rate(); ++frame) {
        const Vec3 before = camera.forward();
        Steer({0.3F, 0.03F}, 1.0 / rate());
        // For small angles the distance between two unit vectors is the angle in radians. At 30
        // frames a second, 0.014 gives 0.014 × 57.3 × 30, about 24 degrees a second.
        const float turn = glm::distance(before, camera.forward()) * kRadToDeg * static_cast<float>(rate());
        ASSERT_LT(glm::distance(jetOnScreen(), place) * Screen::height(), 0.5) << "pixels, in frame " << frame;
        // The first 2 s are left out, while the turn builds up.
        if (frame > 2 * rate()) {
            ASSERT_NEAR(turn, lastTurn, 2) << "degrees a second, in frame " << frame;
        }
        turned += turn / static_cast<float>(rate());
        lastTurn = turn;
    }
    EXPECT_GT(turned, 140);
    EXPECT_NEAR(camera.forward().y, 0, 0.15);
    EXPECT_NEAR(camera.right().y, 0, 0.05);

    RunSeconds(4);
    EXPECT_LT(Angle(NodeNamed("Jet").forward(), flight().Destination() - NodeNamed("Jet").position()), 1);
    // Without new steering the destination stays put, and the view comes to rest with it at (0,
    // 0.03). The held reticle had the same 0.03, so it asked for a turn without a climb.
    EXPECT_LT(glm::distance(OnScreen(flight().Destination()), Vec2(0, 0.03F)), 0.005);
}

TEST_P(SteeringTest, PullingUpGoesOverTheTopWithoutAJumpAndEndsUpright) {
    const Node& camera = NodeNamed("Main Camera");
    // The view starts out along +z, so -0.5 means that it has turned by 120 degrees. The cap of 12
    // s ends a climb that never gets there, and the check after the loop tells the two apart.
    for (int frame = 0; frame < 12 * rate() && camera.forward().z > -0.5F; ++frame) {
        const Vec3 before = camera.right();
        Steer({0, 0.35F}, 1.0 / rate());
        // A view that flipped over at the top would turn by 180 degrees in one frame, or 5400 a
        // second at 30 frames.
        ASSERT_LT(Angle(before, camera.right()) * static_cast<float>(rate()), 130) << "degrees a second";
    }
    EXPECT_LE(camera.forward().z, -0.5F);
    RunSeconds(6);
    EXPECT_NEAR(camera.right().y, 0, 0.02);
    EXPECT_GT(camera.up().y, 0);
}

TEST_F(PlayerCamerasTest, TheViewFollowsTheTargetTheTriggerAndTheHub) {
    Fly("f4");
    auto& closeRange = Get<Camrig::CamrigCamerasPoolCloseRangeAimingSwitcher>("Close Range View");
    const auto viewSoon = [&] {
        RunSeconds(0.2);
        return view();
    };
    // The trigger is held from here on, but without a target the view stays; the target that
    // follows brings the close one.
    closeRange.OnCannonActive();
    EXPECT_EQ(viewSoon(), "Follow View");
    Target(NodeNamed("Enemy"));
    EXPECT_EQ(viewSoon(), "Close Range View");
    closeRange.OnCannonDeactive();
    EXPECT_EQ(viewSoon(), "Tracking View");
    NodeNamed("Enemy").SetPosition(NodeNamed("Jet").PointToWorld({0, 0, 3000}));
    closeRange.OnCannonActive();
    EXPECT_EQ(viewSoon(), "Tracking View") << "out of range";

    // From here the view belongs to Enemy, so targets set on Jet must pass unheard.
    Get<Controls::ControlsTrigger>("Hub").SetControlTarget(NodeNamed("Enemy"));
    Target(nullptr);
    Target(NodeNamed("Enemy"));
    EXPECT_EQ(viewSoon(), "Follow View") << "the first jet's target no longer counts";
    EXPECT_EQ(CameraBrain::Main()->liveCamera()->follow.get(), &NodeNamed("Enemy"));

    Destroy(NodeNamed("Enemy"));
    RunSeconds(0.2);
    EXPECT_FALSE(CameraBrain::Main()->liveCamera());
}

TEST_F(PlayerCamerasTest, TheJetStaysInPlaceWhileTheViewSwingsRoundToATargetBehindIt) {
    Fly("mig21");
    // The 30 to the side settles which way round is shorter. At under 6 degrees a frame, the half
    // turn takes about 30 of the 120 frames or more.
    NodeNamed("Enemy").SetPosition(NodeNamed("Jet").PointToWorld({30, 0, -2000}));
    Target(NodeNamed("Enemy"));
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = NodeNamed("Main Camera").forward();
        RunFrames();
        ASSERT_LT(glm::distance(jetOnScreen(), Vec2(0, -0.25F)), 0.07) << frame;
        ASSERT_LT(Angle(before, NodeNamed("Main Camera").forward()), 6) << frame;
    }
    EXPECT_LT(glm::length(OnScreen(NodeNamed("Enemy").position())), 0.1);
}

TEST_F(PlayerCamerasTest, GunAfterburnerAndHitsShakeTheJetButHardlyTheAim) {
    Fly("mig21", true);
    const Vec2 place = jetOnScreen();
    const auto shake = [&] {
        float pixels = 0;
        for (int frame = 0; frame < 40; ++frame) {
            RunFrames();
            pixels = std::max(pixels, glm::distance(jetOnScreen(), place) * Screen::height());
            EXPECT_LT(glm::distance(OnScreen(flight().Destination()), Vec2(0, 0.03F)), 0.02);
        }
        return pixels;
    };
    EXPECT_LT(shake(), 1);
    Get<DamageModel::HitAggregator>("Jet").TestHit();
    EXPECT_GT(shake(), 3);
    Get<DamageModel::IShootingProvider>("Jet").Activate();
    EXPECT_GT(shake(), 2);
    Get<DamageModel::IShootingProvider>("Jet").Deactivate();
    RunSeconds(1);
    EXPECT_LT(shake(), 1);
    Get<Aircraft>("Jet").ActivateAfterburner();
    RunSeconds(1);
    EXPECT_GT(shake(), 1.5);
    // The picture shook, not the flight: the nose still points the way it started.
    EXPECT_LT(Angle(NodeNamed("Jet").forward(), kForward), 1);
}

}  // namespace
