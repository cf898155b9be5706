/*
 * Places camera rigs and checks which virtual camera is live, what an impulse does at a given
 * place, and when reactions to a switch take effect. Switching a virtual camera on or off makes
 * the brain blend to another, and the later tests turn on what waits for that blend and what does
 * not, so their run times are part of what they check.
 */
#include "engine/camera/camera_brain.h"
#include "engine/physics/rigidbody.h"
#include "foundation/screens/screen_controller.h"
#include "presentation/cameras/cameras_pool.h"
#include "presentation/cameras/impulse_sources.h"
#include "presentation/cameras/switching_reactions.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace VorunGames;
using CameraPartsTest = GameTest;

TEST_F(CameraPartsTest, APoolGoesRoundItsCopiesWhichKeepTheTargetsThatASwitchLeavesOut) {
    const Ref<Node> node = Place("[components: [CamrigCamerasPool: {original: jet-camera, capacity: 3}]]");
    auto& pool = *node->Find<Camrig::CamrigCamerasPool>();
    const auto cameras = node->FindAllInChildren<VirtualCamera>();
    for (int turn = 0; turn < 5; ++turn) {
        // Only the first turn names a target. Turn 3 comes back to copy 0 with null, and it must
        // still look at the node, while copies 1 and 2 never got one.
        pool.SwitchCamera(node, turn == 0 ? node : nullptr);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cameras.at(i)->enabled(), i == turn % 3);
        }
        EXPECT_EQ(pool.CurrentCamera().lookAt == node, turn % 3 == 0);
    }
}

TEST_F(CameraPartsTest, AContinuousSourceWaitsOnePeriodAndOnlyAGlobalOneIsHeardAfar) {
    const Ref<Node> node = Place("[{position: [9000, 0, 0]}]");
    auto& source = *node->Add<Camrig::CamrigContinuousImpulseSource>();
    source.definition = {.attackTime = 0.1F, .sustainTime = 0.4F, .decayTime = 0.1F};
    const auto felt = [](const Vec3& at) { return Service<ImpulseManager>().Sample(at, 1).has_value(); };
    RunSeconds(0.4);
    // Starts the wait anew. At 0.45 s after this, 0.85 s after the first start, nothing may be
    // felt yet; at 0.55 s it is.
    source.SetEnabled(false);
    source.SetEnabled(true);
    RunSeconds(0.45);
    EXPECT_FALSE(felt(node->position()));
    RunSeconds(0.1);
    EXPECT_TRUE(felt(node->position()));
    EXPECT_FALSE(felt({}));
    source.global = true;
    RunSeconds(3);
    EXPECT_TRUE(felt({}));
}

TEST_F(CameraPartsTest, BothBodyListenersPushAgainstAnImpulse) {
    // No gravity acts, so the speeds come from the impulse alone. For Near, 0.1 × gain 2 × 2 s
    // gives 0.4, with the sign turned against the push. Far is 9000 away and feels it by being
    // global.
    Place(R"(
- {name: Near, components: [Rigidbody: {useGravity: false}, VorunGames.Camrig.CamrigRigidbodyImpulseListener: {channelMask: 1, gain: 2}]}
- {name: Far, position: [9000, 0, 0], components: [Rigidbody: {useGravity: false}, CamrigRigidbodyImpulseListener: {channelMask: 1, gain: 2, global: true}]}
- components: [CamrigEnableImpulseSource: {defaultVelocity: [0, 0.1, 0], definition: {push: 1, positionNoise: 0, sustainTime: 9}}])");
    RunSeconds(2);
    EXPECT_NEAR(Get<Rigidbody>("Near").velocity.y, -0.4, 0.02);
    EXPECT_NEAR(Get<Rigidbody>("Far").velocity.y, -2, 0.1);
}

TEST_F(CameraPartsTest, ReactionsFollowTheirCameraAndLayersWaitForTheBlend) {
    Place(R"(
- template: main-camera
  components:
    - CameraBrain: {onCameraActivated: [{on: Near, call: CamrigSwitchingMainCameraLayers.OnCameraActiated}, {on: Near, call: CamrigSwitchingParticlesActivator.OnCameraActiated}]}
- {name: Wide, components: [VirtualCamera]}
- name: Near
  components:
    - VirtualCamera: {enabled: false}
    - ParticleSystem: {playOnEnable: false, rate: 5, startLifetime: 0.05}
    - CamrigSwitchingMainCameraLayers: {activated: [Ground]}
    - CamrigSwitchingParticlesActivator: {particles: .})");
    const auto showsAll = [] { return Camera::Main()->cullingMask == LayerMask::All(); };
    const auto show = [&](bool near, double seconds) {
        Get<VirtualCamera>("Near").SetEnabled(near);
        RunSeconds(seconds);
        EXPECT_EQ(Get<ParticleSystem>("Near").isPlaying(), near);
    };
    show(false, 0.1);
    // Half a second is too short for the blend, so the layers still wait. Leaving now must cancel
    // that wait, or the mask would change during the 2 s that follow.
    show(true, 0.5);
    EXPECT_TRUE(showsAll());
    show(false, 2);
    EXPECT_TRUE(showsAll()) << "the wait was cancelled";
    show(true, 1);
    EXPECT_FALSE(showsAll());
    // Going back is not delayed by a blend: the full mask returns within 0.1 s.
    show(false, 0.1);
    EXPECT_TRUE(showsAll());
}

TEST_F(CameraPartsTest, AQueueWaitsForEachBlendAndItsScreenButNotForACameraItSwitchedOff) {
    Place(R"(
- template: main-camera
  children: [{name: Lens, components: [Camera: {enabled: false}, ParentCameraFieldOfViewSync]}]
- {name: Wide, components: [VirtualCamera]}
- {name: Near, components: [VirtualCamera: {enabled: false}, CamrigSwitcherQueueElement: {sync: true}]}
- {name: Desk, components: [VirtualCamera: {enabled: false, fieldOfView: 20}]}
- {name: Menu, template: animated-screen, components: [ScreenController: {completable: true}, CamrigWorldScreenQueueElement: {cam: Desk}]}
- {name: Last, components: [VirtualCamera: {enabled: false}, CamrigSwitcherQueueElement]}
- {name: Queue, components: [QueueManager: {enabled: false, queue: [Near, "Menu:CamrigWorldScreenQueueElement", Near, Last]}]})");
    RunFrames();
    Get<UI::Screens::QueueManager>("Queue").Play();
    // The times add up: Near at 0.5 s, Desk at 1 s and still at 4 s, since its screen has not been
    // completed.
    for (const auto& [seconds, live] : {std::pair{0.5, "Near"}, {0.5, "Desk"}, {3.0, "Desk"}}) {
        RunSeconds(seconds);
        EXPECT_EQ(CameraBrain::Main()->liveCamera()->name(), live);
    }
    // Lens hangs under the main camera and takes on the 20 of the live Desk.
    EXPECT_EQ(Get<Camera>("Lens").fieldOfView, 20);
    Get<UI::Screens::ScreenController>("Menu").Complete();
    RunSeconds(1);
    EXPECT_EQ(CameraBrain::Main()->liveCamera()->name(), "Last");
    EXPECT_FALSE(Get<VirtualCamera>("Desk").enabled() || Get<VirtualCamera>("Near").enabled());
}

}  // namespace
