/*
 * Runs virtual cameras through a CameraBrain and checks where the real camera ends up, in the
 * world, in the target's frame or on the screen. The fixture places the camera, a jet and a foe;
 * Shot adds a virtual camera that follows the jet, and Fly moves the jet and runs one frame. A
 * shot added or enabled later takes over from one of equal priority, blending for one second, so
 * the tests control the live camera by the order in which they add and enable shots. The last test
 * samples impulses straight from their manager.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/ground_clearance.h"
#include "engine/camera/impulse.h"
#include "engine/camera/target_group.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace engine {
namespace {

class Nudge final : public CameraExtension {
public:
    std::vector<CameraStage> stages;

    void AfterStage(VirtualCamera& /*camera*/, CameraStage stage, CameraState& state, float /*seconds*/) override {
        stages.push_back(stage);
        if (stage == CameraStage::Body) {
            // Added after the body has placed the camera and before the aim, so an aim that
            // ignored corrections would miss its target by these 50 m.
            state.positionCorrection.x += 50;
        }
    }
};

class CameraRigTest : public GameTest {
protected:
    CameraRigTest() {
        Place(R"(
- {name: Eye, components: [Camera, CameraBrain: {blendTime: 1}]}
- {name: Jet}
- {name: Foe, position: [30, 10, 100]}
)");
    }

    VirtualCamera& Shot(const std::string& fields) {
        VirtualCamera& shot =
            *Place("\n- {name: Shot, components: [VirtualCamera: {" + fields + "}]}")->Find<VirtualCamera>();
        shot.follow = NodeNamed("Jet");
        return shot;
    }

    /// Flies the jet at 390 m/s, on a circle if it turns, and gives the camera's place in the jet's frame.
    Vec3 Fly(double seconds, float degreesPerSecond = 0) {
        // The pose is worked out anew from the total time rather than added up frame by frame, so
        // frames of different length lie on the same path.
        m_time += seconds;
        const auto time = static_cast<float>(m_time);
        const Quat heading = AngleAxis(degreesPerSecond * time, kUp);
        // The radius is speed over turn rate in radians: at 20 degrees per second 390 / 0.349,
        // about 1117 m. The centre lies to the right, and spoke - heading * spoke is zero at time
        // zero, so the circle starts at the origin, heading forward.
        const Vec3 spoke = kRight * (degreesPerSecond == 0 ? 0 : 390 / (degreesPerSecond * kDegToRad));
        NodeNamed("Jet").SetPose(degreesPerSecond == 0 ? kForward * (390 * time) : spoke - heading * spoke, heading);
        World::Current().RunFrame(seconds);
        return NodeNamed("Jet").PointToLocal(NodeNamed("Eye").position());
    }

    static CameraBrain& brain() { return *CameraBrain::Main(); }

private:
    double m_time = 0;
};

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndThenTheLatestEnabled) {
    const Probe<Ref<Node>, Ref<Node>> activated(brain().onCameraActivated);
    VirtualCamera& first = Shot("priority: 5");
    VirtualCamera& second = Shot("priority: 5");
    Shot("priority: 1");
    RunFrames();
    EXPECT_TRUE(brain().IsLive(second));
    EXPECT_FALSE(brain().isBlending());

    // Enabling it again makes `first` the latest of the two with priority 5, though it was placed
    // before `second`.
    first.SetEnabled(false);
    first.SetEnabled(true);
    RunSeconds(0.5);
    EXPECT_TRUE(brain().IsLiveInBlend(first) && brain().IsLiveInBlend(second));
    RunSeconds(0.6);
    EXPECT_TRUE(brain().IsLive(first));
    EXPECT_FALSE(brain().IsLive(second) || brain().isBlending());

    using Call = std::tuple<Ref<Node>, Ref<Node>>;
    // The first camera to go live has none before it, hence the null, and cuts in without a blend.
    EXPECT_THAT(activated.calls, testing::ElementsAre(Call(second.node(), nullptr), Call(first.node(), second.node())));
}

TEST_F(CameraRigTest, ADampedChaseIsSteadyAtAnyFrameRate) {
    Shot("offset: [0, 5, -20], damping: 0.02, rotationDamping: 0.25");
    Vec3 settled;
    for (int frame = 0; frame < 200; ++frame) {
        settled = Fly(kFrame, 20);
    }
    // A damped follower trails by speed times damping: 390 * 0.02 = 7.8 m behind the offset of
    // -20, a little less on the curve. In the same way the view trails the turn by 20 * 0.25 = 5
    // degrees.
    EXPECT_NEAR(settled.z, -27.7, 0.2);
    EXPECT_NEAR(Angle(NodeNamed("Eye").forward(), NodeNamed("Jet").forward()), 5, 0.05);
    for (int frame = 0; frame < 90; ++frame) {
        // Short and doubled frames are mixed, since damping applied as a fixed share per frame
        // would make the distance jump.
        ASSERT_LT(glm::distance(Fly(frame % 3 == 0 ? kFrame : 2 * kFrame, 20), settled), 0.03);
    }
}

TEST_F(CameraRigTest, BlendsKeepUpWithAFastTargetEvenWhenInterrupted) {
    VirtualCamera& left = Shot("offset: [-10, 0, -20], fieldOfView: 40");
    Vec3 last = Fly(kFrame);
    left.SetEnabled(false);
    Shot("offset: [10, 0, -20]");
    for (int frame = 0; frame < 100; ++frame) {
        // Thirty frames are half of the one-second blend, so the third shot has to start from a
        // mixture of the first two.
        if (frame == 30) {
            Shot("offset: [0, 10, -20], fieldOfView: 80");
        }
        const Vec3 place = Fly(kFrame);
        // The jet covers 6.5 m in a frame, so a blend between places of the last frame would show
        // here at once.
        ASSERT_NEAR(place.z, -20, 0.01);
        // Joining the new blend at either shot's own place instead of the mixture would make a
        // step far above 0.6 m.
        ASSERT_LT(glm::distance(std::exchange(last, place), place), 0.6);
    }
    EXPECT_LT(glm::distance(last, {0, 10, -20}), 0.01);
    EXPECT_EQ(Camera::Main()->fieldOfView, 80);
}

TEST_F(CameraRigTest, SurvivesTheLossOfItsTargetAndOfACameraInMidBlend) {
    const VirtualCamera& old = Shot("offset: [8, 0, 0]");
    RunFrames();
    Shot("offset: [0, 0, 0]");
    RunFrames();
    Destroy(old.node());
    Destroy(NodeNamed("Jet"));
    RunFrames(29);
    // Thirty frames into the blend the camera is half way from x = 8 to 0. The destroyed camera
    // must still count with its last place, and the live one must stay where its lost target was.
    EXPECT_NEAR(NodeNamed("Eye").position().x, 4, 0.01);
}

TEST_F(CameraRigTest, AimsFromTheCorrectedPositionWithTheScreenOffset) {
    // The copy is made inactive so that the extension and the target are in place before it is
    // enabled. Being enabled later than the shot it was copied from, it is the one that goes live.
    const Ref<Node> node = CloneInactive(Shot("screenOffset: [0, -0.25]").node(), nullptr);
    const Ref<Nudge> nudge = node->Add<Nudge>();
    node->Find<VirtualCamera>()->lookAt = NodeNamed("Foe");
    node->SetActive(true);
    RunFrames();
    using enum CameraStage;
    // This has to come right after the first frame, because each further frame appends its four
    // stages again.
    EXPECT_THAT(nudge->stages, testing::ElementsAre(Body, Aim, Noise, Finalize));

    RunFrames(3);
    EXPECT_LT(glm::distance(NodeNamed("Eye").position(), Vec3(50, 0, -10)), 1e-4);
    // The screen is 1280 by 720 with y upwards: an offset of -0.25 puts the target at 360 - 0.25 *
    // 720 = 180.
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(NodeNamed("Foe").position())), {640, 180}), 0.5);
}

TEST_F(CameraRigTest, FollowZoomFramesTheMembersOfAGroupThatAreThere) {
    Place(R"(
- {name: Group, components: [TargetGroup]}
- {name: Far, position: [30, -10, 100]}
- {name: Gone, active: false, position: [900, 0, 0]}
- {name: Zoom, position: [30, 0, 0], components: [VirtualCamera: {lookAt: Group}, FollowZoom]}
)");
    auto& group = Get<TargetGroup>("Group");
    group.SetTarget(0, NodeNamed("Foe"));
    // Slot 1 is left empty on purpose, and the inactive member at x = 900 would drag the centre
    // far aside if it counted.
    group.SetTarget(2, NodeNamed("Far"));
    group.SetTarget(3, NodeNamed("Gone"));
    RunFrames();
    // The two members present span y from -10 to 10 around the line of sight, so a zoom that just
    // frames them puts the upper one on the top edge, at 720.
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(NodeNamed("Foe").position())), {640, 720}), 0.5);
}

/// A hill 200 m high where a crash camera would stand: a camera that looks along a fixed frame backs off along its
/// line of sight, and one that aims rises straight up. Both keep their target where it was on the screen.
TEST_F(CameraRigTest, GroundClearanceKeepsTheCameraOutOfTheHillAndItsTargetInPlace) {
    const auto crashShot = [&](bool aims, bool cleared) -> Node& {
        Node& shot = *Place(fmt::format(
            "[{{name: Crash Shot, components: [VirtualCamera: {{binding: world, offset: [0, 170, -480], screenOffset: "
            "[0, 0.32]}}{}]}}]",
            cleared ? ", GroundClearance: {layerMask: Ground, clearance: 40}" : ""));
        shot.Find<VirtualCamera>()->follow = NodeNamed("Jet");
        shot.Find<VirtualCamera>()->lookAt = aims ? Ref<Node>(NodeNamed("Jet")) : nullptr;
        RunSeconds(1.5);  // past the blend from the shot before
        return shot;
    };
    Place("[{name: Hill, layer: Ground, position: [0, 0, -480], components: [BoxCollider: {size: [600, 400, 400]}]}]");
    for (const bool aims : {false, true}) {
        // The uncleared shot gives the place on the screen to compare with. It is destroyed before
        // the next one, which shares its name.
        Node& open = crashShot(aims, false);
        const Vec2 onScreen = Camera::Main()->WorldToScreen(NodeNamed("Jet").position());
        EXPECT_NEAR(NodeNamed("Eye").position().y, 170, 0.1);
        Destroy(Ref<Object>(open));
        Node& cleared = crashShot(aims, true);
        const Vec3 eye = NodeNamed("Eye").position();
        // The hill is 400 m high around y = 0, so its top is at 200, and the clearance adds 40.
        EXPECT_NEAR(eye.y, 240, 0.1) << aims;
        EXPECT_NEAR(eye.x, 0, 0.1) << aims;
        EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(NodeNamed("Jet").position())), onScreen), 1) << aims;
        Destroy(Ref<Object>(cleared));
    }
}

TEST_F(CameraRigTest, ImpulsesFollowTheirEnvelopeChannelAndReach) {
    auto& manager = Service<ImpulseManager>();
    const ImpulseDefinition push{.channel = 2, .positionNoise = {}, .push = 1, .attackTime = 0.2F, .sustainTime = 0.3F};
    manager.Raise(push, {}, {0, 4, 0});
    RunSeconds(0.1);
    // Channels are bits: a mask of 3 includes channel 2, and a mask of 1 does not. Half way
    // through the attack of 0.2 s the push of 4 stands at 2.
    EXPECT_NEAR(manager.Sample({}, 3).value().position.y, 2, 1e-3);
    RunSeconds(0.3);
    // At 0.4 s the impulse is in its sustain, which lasts until 0.5 s, so only distance weakens
    // it: full at 100 m, a quarter at 600, nothing at 1200.
    EXPECT_NEAR(manager.Sample({100, 0, 0}, 2).value().position.y, 4, 1e-3);
    EXPECT_NEAR(manager.Sample({600, 0, 0}, 2).value().position.y, 1, 1e-3);
    EXPECT_NE(manager.Sample({}, 2).value().rotation, Quat());
    EXPECT_FALSE(manager.Sample({1200, 0, 0}, 2));
    EXPECT_FALSE(manager.Sample({}, 1));
    RunSeconds(0.55);
    EXPECT_FALSE(manager.Sample({}, 2));
}

}  // namespace
}  // namespace engine
