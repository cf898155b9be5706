/*
 * Flies a bot jet and checks that its visible parts follow flight and damage: flame, control
 * surfaces, streaks, contrail, hit effects, wreck and ejection. Most tests begin with Launch,
 * which gives the effect templates time to arrive and the speed time to settle. Effects are then
 * looked up by node name in the scene. Hit effects come from a pool, so a spent one is switched
 * off and used again.
 */
#include "aircraft/damage/destroyable.h"
#include "aircraft/damage/hit_aggregator.h"
#include "aircraft/flight/flight.h"
#include "aircraft/navigation/aiming.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "presentation/effects/addressable_effect_spawners.h"
#include "presentation/effects/control_surfaces.h"
#include "presentation/effects/loader_effect_spawners.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace VorunGames;

class AircraftEffectsTest : public GameTest {
protected:
    /// A jet that flies north at full throttle, with a camera behind it.
    Node& Launch(float altitude = 1500) {
        Node& jet = *Place(R"(
- {template: mig21-bot, without: [ActivationController, Pilot, AutomationController]}
- {name: Eye, components: [Camera, CameraBrain]}
- {name: Chase, components: [VirtualCamera: {follow: mig21-name, offset: [0, 5, -25]}]}
)");
        jet.SetPosition({0, altitude, 0});
        jet.Find<Navigation::Aiming>()->SetEnabled(false);
        // Straight ahead at its own height, so that the jet flies level when a test takes over.
        flight().SetDestination({0, altitude, 1e6});
        flight().ForceThrottle(1);
        RunSeconds(4);
        return jet;
    }

    static Flight::Flight& flight() { return Get<Flight::Flight>("mig21-name"); }
    static DamageModel::HitAggregator& hits() { return Get<DamageModel::HitAggregator>("mig21-name"); }
    static ParticleSystem& SystemIn(std::string_view name) { return *NodeNamed(name).FindInChildren<ParticleSystem>(); }

    static std::vector<Ref<Node>> Active(std::string_view name) {
        std::vector<Ref<Node>> found;
        for (const Ref<Component>& component : World::Current().sceneHolder().FindAllInChildren<Component>()) {
            // A node turns up once for each of its components, so it is added only if not found
            // already. One with no component is never found.
            if (component->name() == name && std::ranges::count(found, Ref<Node>(component->node())) == 0) {
                found.emplace_back(component->node());
            }
        }
        return found;
    }
};

TEST_F(AircraftEffectsTest, SurfacesMixPitchAndRollBySideWithinTheirLimit) {
    Place(R"(
- {name: Right, position: [2, 0, -5]}
- {name: Left, position: [-2, 0, -5], rotation: [10, 0, 0]}
- {name: Canard, position: [0, 0, 5]}
)");
    const std::vector<Ref<Node>> surfaces{NodeNamed("Right"), NodeNamed("Left"), NodeNamed("Canard")};
    const std::vector<Quat> rest = FXControllers::LocalRotations(surfaces);
    using enum FXControllers::MechanizationType;
    // The numbers fit a full deflection of 30 degrees. Right gets 15 from pitch and 30 from roll,
    // cut from 45 to 30; Left gets 15 - 30 = -15 on top of its rest of 10; Canard lies on the
    // middle line and gets pitch alone. The third input belongs to neither type asked for and
    // stays out.
    FXControllers::DeflectSurfaces(surfaces, rest, {pitch, roll}, {0.5F, 1, 3});
    EXPECT_NEAR(SignedEulerAngles(surfaces[0]->rotation()).x, 30, 0.01);
    EXPECT_NEAR(SignedEulerAngles(surfaces[1]->rotation()).x, 10 - 15, 0.01);
    EXPECT_NEAR(SignedEulerAngles(surfaces[2]->rotation()).x, 15, 0.01);
}

TEST_F(AircraftEffectsTest, TheFlameFollowsTheThrottleOnlyWhileItIsSeen) {
    Launch();
    const ParticleSystem& plume = SystemIn("Plume");
    const float cruising = plume.node().scale().z;
    EXPECT_LT(plume.startColor.max.a, 0.5);

    flight().ForceThrottle(1.3F);
    RunFrames(2);
    EXPECT_EQ(plume.startColor.min.a, 1);
    EXPECT_GT(plume.node().scale().z, 3 * cruising);

    // No camera sees the jet now. Two frames pass before the throttle drops, so that the flame has
    // already stopped following and keeps its full alpha.
    NodeNamed("Eye").SetActive(false);
    RunFrames(2);
    flight().ForceThrottle(1);
    RunFrames(2);
    EXPECT_EQ(plume.startColor.min.a, 1);
}

TEST_F(AircraftEffectsTest, APullUpRaisesTheElevatorsAndDrawsStreaksUntilItEnds) {
    const Node& jet = Launch();
    EXPECT_FALSE(SystemIn("Wingtip Left").isPlaying());

    // Five parts up to one forward, a climb of about 79 degrees. After 1.2 s the jet is still
    // pulling; 6 s later the pull is over and the streaks are gone.
    flight().SetDestination(jet.position() + Vec3(0, 1e6, 2e5));
    RunSeconds(1.2);
    EXPECT_GT(SignedEulerAngles(NodeNamed("Elevator Right").localRotation()).x, 10);
    EXPECT_TRUE(SystemIn("Wingtip Left").isEmitting());
    RunSeconds(6);
    EXPECT_FALSE(SystemIn("Wingtip Left").isPlaying());
}

TEST_F(AircraftEffectsTest, TheContrailNeedsHeightAndTheConeTheSpeedOfSound) {
    Node& jet = Launch(4000);
    EXPECT_TRUE(SystemIn("Contrail").isEmitting());
    jet.SetPosition({0, 1000, 0});
    RunFrames(3);
    EXPECT_FALSE(SystemIn("Contrail").isEmitting());

    const ParticleSystem& cone = SystemIn("Cone");
    EXPECT_FALSE(cone.isPlaying());
    flight().ForceThrottle(1.3F);
    // The cone belongs to the passage through the speed of sound: it fills while the jet speeds up
    // and is gone 3 s later, though the throttle stays at 1.3.
    EXPECT_TRUE(RunUntil([&] { return cone.particleCount() > 20; }, 2));
    RunSeconds(3);
    EXPECT_FALSE(cone.isPlaying());
}

TEST_F(AircraftEffectsTest, HitEffectsSitOnTheAirframeAndAreUsedAgain) {
    Node& jet = Launch();
    // By path, since the jet's sounds hold a node named Hits as well.
    const Probe<Ref<Node>> spawned(
        jet.FindChild("Effects/Hits")->Find<Spawners::HitAddressablePoolSpawner>()->onActivate());
    const DamageModel::Hit hit(1, 2, 1, {8, 0, 0}, kForward, kUp, true);
    hits().Hit(hit);
    const Ref<Node> effect = spawned.values().at(0);
    // The hit was told 8 to the side, and the effect is brought in to 2.
    EXPECT_LT(glm::distance(jet.PointToLocal(effect->position()), {2, 0, 0}), 0.01);
    EXPECT_LT(Angle(effect->forward(), kUp), 0.1);
    EXPECT_EQ(Active("fx-fragments").size(), 1U);

    RunSeconds(3);
    // Spent, it is switched off but kept, and the next hit gets the same node back.
    EXPECT_FALSE(effect->activeSelf());
    hits().Hit(hit);
    EXPECT_EQ(spawned.values().at(1), effect);

    Get<DamageModel::Destroyable>("mig21-name").Destroy(0);
    hits().Hit(hit);
    EXPECT_EQ(spawned.count(), 2) << "none once the jet is being taken away";
}

TEST_F(AircraftEffectsTest, WhatHappensBeforeTheTemplatesHaveArrivedShowsNothing) {
    Place("\n- {template: mig21-bot, without: [ActivationController]}");
    // No frame has been run since the jet was placed, so the loss must pass without effects.
    hits().LethalHit();
    EXPECT_TRUE(Active("fx-hit").empty());
    EXPECT_TRUE(Active("fx-ejection-seat").empty());
}

TEST_F(AircraftEffectsTest, ALostJetEjectsBurnsBlowsUpAndComesBackWhole) {
    Node& jet = Launch();
    // Rules out the instant end, so that the jet first burns as a wreck.
    Get<DamageModel::Destroyable>("mig21-name").probabilityOfInstantDestroying = 0;
    const Ref<MeshRenderer> body = jet.FindChild("Model/Body")->Find<MeshRenderer>();
    hits().LethalHit();
    RunFrames(2);
    EXPECT_FALSE(body->enabled());
    EXPECT_TRUE(Active("mig21-wreck").at(0)->IsWithin(jet));

    // The seat keeps both the jet's speed and its own push.
    const Ref<Node> seat = Active("fx-ejection-seat").at(0);
    // Free of the jet, or it would be carried along and switched off with it.
    EXPECT_EQ(seat->parent(), nullptr);
    EXPECT_NEAR(seat->Find<Rigidbody>()->velocity.z, 300, 5);
    EXPECT_NEAR(seat->Find<Rigidbody>()->velocity.y, 28, 1.5);

    ASSERT_TRUE(RunUntil([&] { return !jet.activeSelf(); }, 5));
    EXPECT_LT(glm::distance(Active("fx-explosion").at(0)->position(), jet.position()), 15);
    EXPECT_GT(Active("aircraft-burning").at(0)->Find<ParticleSystem>()->particleCount(), 0);
    EXPECT_EQ(Active("Body").size(), 5U) << "the seat, its parachute and three pieces";

    // Long enough for the particle effects to end. Switching the jet on again must then bring back
    // the body and leave no wreck.
    RunSeconds(14);
    EXPECT_TRUE(World::Current().sceneHolder().FindAllInChildren<ParticleSystem>().empty());
    jet.SetActive(true);
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(Active("mig21-wreck").empty());
}

TEST_F(AircraftEffectsTest, TheLoaderSpawnerTakesACopyOnArrivalAndAtEachEnabling) {
    const Ref<Node> spawner = Place("\n- template: bench-effects");
    RunFrames(3);
    EXPECT_EQ(spawner->childCount(), 1);

    Component& component = *spawner->Find<LoaderSpawnerWithPool>();
    // Switching off and on adds a copy and leaves the first in place, so two are active.
    component.SetEnabled(false);
    component.SetEnabled(true);
    EXPECT_EQ(Active("fx-smoke-trail").size(), 2U);
}

}  // namespace
