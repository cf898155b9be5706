/*
 * Flies jets in a simulated game and checks their speed, turning, gunnery, damage, targeting and
 * the handover of the player's view. Most tests build their jets with the fixture's helper, run
 * frames or seconds of game time, and then read the components' state. Probes count events from
 * the moment they are made, so their place in a test decides what they see. The last test calls
 * the intercept formula alone and needs no game.
 */
#include "aircraft/flight/aircraft.h"

#include "aircraft/controls/player_steps.h"
#include "aircraft/damage/damageable.h"
#include "aircraft/damage/hit_aggregator.h"
#include "aircraft/damage/shooter.h"
#include "aircraft/flight/afterburner.h"
#include "aircraft/navigation/auto_target.h"
#include "aircraft/navigation/intercept.h"
#include "aircraft/navigation/target_trigger.h"
#include "engine/input/input.h"
#include "engine/net/network_view.h"
#include "support/game_test.h"

namespace VorunGames {
namespace {

using DamageModel::Damageable;
using DamageModel::Hit;
using DamageModel::Shooter;
using engine::Node;
using engine::Ref;
using engine::Rigidbody;
using engine::Vec3;
using testing::ElementsAre;

class Jets : public GameTest {
protected:
    /// A live jet with nobody at the controls and nothing shaking it, flying straight on.
    Node& Jet(const Vec3& position, const std::string& more = "", const std::string& kind = "mig21-bot") {
        // Each jet gets a template of its own under a fresh number, so several jets in one test do
        // not share a name. The extra text is spliced in as further keys; when it is empty a
        // trailing comma remains, which YAML allows in a flow mapping.
        AddContent(fmt::format("templates/jet-{}.yaml", ++m_jets),
                   fmt::format("{{template: {}, position: [{}, {}, {}], without: [ActivationController], {}}}", kind,
                               position.x, position.y, position.z, more));
        // The clone stays inactive until the unwanted children are gone, so they are never active
        // in the test. The destruction is immediate for the same reason: activation follows right
        // after the loop.
        const Ref<Node> jet = CloneInactive(*Load<Node>(fmt::format("jet-{}", m_jets)));
        for (const char* part : {"Pilot", "Noise"}) {
            if (const Ref<Node> child = jet->FindChild(part)) {
                game().world().DestroyNow(std::array{Ref<engine::Object>(child)});
            }
        }
        jet->SetActive(true);
        return *jet;
    }

    static float Speed(const Node& jet) { return glm::length(jet.Find<Rigidbody>()->velocity); }

private:
    int m_jets = 0;
};

TEST_F(Jets, SettleAtFullSpeedAndOnTheAfterburner) {
    const Node& jet = Jet({0, 2000, 0}, "components: [Afterburner: {duration: 20}]");
    jet.Find<Flight::Flight>()->SetThrottle(1);
    RunSeconds(20);
    EXPECT_NEAR(Speed(jet), 300, 0.1);
    jet.Find<Flight::Afterburner>()->Activate();
    // The burn lasts 20 seconds, so at 19 it is still on and the speed is 300 * 1.3 = 390. Two
    // seconds more pass its end, and the throttle must be back at 1.
    RunSeconds(19);
    EXPECT_NEAR(Speed(jet), 390, 0.1);
    RunSeconds(2);
    EXPECT_EQ(jet.Find<Flight::Flight>()->Throttle(), 1);
}

TEST_F(Jets, TurnAtTheirAuthoredRatesUnderFullTorque) {
    for (const char* kind : {"mig21-bot", "f4-bot"}) {
        const Node& jet = Jet({0, 5000, 0}, "", kind);
        // With the aiming provider off, the destination set in the loop below is the one the jet
        // steers for.
        jet.Find<Navigation::IAimingProvider>()->SetEnabled(false);
        Flight::Flight& flight = *jet.Find<Flight::Flight>();
        flight.torquePenalty = engine::Curve::Constant(1);
        for (int step = 0; step < 100; ++step) {
            // The point is set anew in the jet's own frame at each step, so it stays equally far
            // up and to the right however far the jet has turned. A fixed point would be reached
            // by the nose, and the torque would fall off.
            flight.SetDestination(jet.PointToWorld({1e6, 1e6, 0}));
            game().RunFrame(engine::Clock::kStep);
        }
        const Vec3 rates = jet.DirectionToLocal(jet.Find<Rigidbody>()->angularVelocity) * engine::kRadToDeg;
        // The share is 1 when an axis turns at its maximum rate times the torque applied. Dividing
        // by the torque also cancels the sign: a rate of -max under a torque of -1 gives 1.
        const Vec3 shares = rates / flight.maxAngularVelocity / flight.ActualTorque();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(shares[axis], 1, 0.02) << kind << " " << axis;
        }
        EXPECT_LT(glm::distance(flight.ActualTorque(), Vec3(-1, 1, -1)), 0.15);
        // The next kind starts in an empty scene, without this jet.
        game().world().ClearScene();
    }
}

TEST_F(Jets, ShootDownACrossingTargetByLeadingIt) {
    Node& target = Jet({-500, 2000, 800}, "rotation: [0, 90, 0]");
    Node& hunter = Jet({0, 2000, 0});
    target.Find<Flight::Flight>()->ForceThrottle(0.5F);
    hunter.Find<Navigation::TargetTrigger>()->SetTarget(target);
    const Probe<Hit> destructions(target.Find<Damageable>()->onDestruction());
    RunSeconds(3);
    hunter.Find<Shooter>()->Activate();
    for (int frame = 0; frame < 240 && destructions.count() == 0; ++frame) {
        // The hunter's nose is put on its flight destination every frame, so hitting the crossing
        // target depends on that destination lying ahead of it.
        hunter.SetRotation(engine::LookRotation(hunter.Find<Flight::Flight>()->Destination() - hunter.position()));
        RunFrames();
    }
    ASSERT_EQ(destructions.count(), 1);

    const Hit blow = destructions.values().at(0);
    EXPECT_TRUE(blow.isFinal && blow.isLocal);
    EXPECT_EQ(blow.dealer, hunter.Find<engine::NetworkView>()->id());
    EXPECT_EQ(blow.receiver, target.Find<engine::NetworkView>()->id());
    // The hunter must let go of the destroyed target by itself within five seconds, by which time
    // the target's node is inactive.
    EXPECT_TRUE(RunUntil([&] { return !hunter.Find<Navigation::TargetTrigger>()->Current(); }, 5));
    EXPECT_FALSE(target.activeSelf());
}

TEST_F(Jets, AreDestroyedByADiveIntoTheGround) {
    Place("[template: vietnam]");
    const Node& jet = Jet({0, 1200, 0}, "rotation: [50, 0, 0]");
    jet.Find<Flight::Flight>()->ForceThrottle(1.3F);
    // From 1200 up at 50 degrees the path to height 0 is about 1570 long, some 4 seconds at a
    // speed of 390, so ten seconds leave room to gather speed.
    EXPECT_TRUE(RunUntil([&] { return jet.Find<Damageable>()->IsDestructed(); }, 10));
    // A jet that had fallen through the ground before it was destroyed would be lower than this.
    EXPECT_GT(jet.position().y, -5);
}

TEST_F(Jets, DieOnceAndComeBackWholeWithTheirAfterburnerReady) {
    Node& jet = Jet({0, 2000, 0});
    const auto vehicles = Load<Registry::Registry>("vehicles");
    const Probe<Hit> destructions(jet.Find<Damageable>()->onDestruction());
    Flight::Afterburner& afterburner = *jet.Find<Flight::Afterburner>();
    afterburner.Activate();
    RunFrames(5);
    jet.Find<DamageModel::HitAggregator>()->LethalHit();
    // A second destruction of a jet that is already destroyed must raise no further event.
    jet.Find<Damageable>()->Destruction({});
    EXPECT_EQ(destructions.count(), 1);
    EXPECT_TRUE(vehicles->collection.empty() && jet.Find<Rigidbody>()->useGravity);

    jet.SetActive(false);
    // Made while the jet is inactive, this probe counts only what reactivation raises: the
    // afterburner that was burning at death must be reset without reporting a completion.
    const Probe<float> completions(afterburner.onComplete());
    jet.SetActive(true);
    EXPECT_EQ(jet.Find<Damageable>()->Current(), 100);
    EXPECT_EQ(vehicles->collection.size(), 1);
    EXPECT_FALSE(afterburner.IsActive() || afterburner.IsCooldown() || completions.count() > 0);
}

TEST_F(Jets, AsReplicasTakeNoDamageAndSpendNothing) {
    const Node& jet = Jet({0, 2000, 0});
    for (const auto& part : jet.FindAllInChildren<Netplay::INetplayFakeMode>()) {
        part->SetFakeMode(true);
    }
    jet.Find<Flight::Flight>()->ForceThrottle(1);
    jet.Find<Shooter>()->Activate();
    jet.Find<DamageModel::HitAggregator>()->LethalHit();
    RunSeconds(10);
    EXPECT_EQ(jet.Find<Shooter>()->Current(), jet.Find<Shooter>()->Ammo());
    EXPECT_FALSE(jet.Find<Damageable>()->IsDestructed());
    // Full throttle for ten seconds leaves a replica standing, so its own flight model does not
    // move it.
    EXPECT_LT(Speed(jet), 1);
}

TEST_F(Jets, FireOnAfterARechargeOnlyIfTheTriggerWasHeldThroughIt) {
    Shooter& gun = *Jet({}, "components: [VorunGames.DamageModel.Shooter: {rate: 600, ammo: 5, rechargingDuration: 1}]")
                        .Find<Shooter>();
    const Probe<int> shots(gun.onShot());
    gun.Activate();
    // At 600 shots a minute one takes 0.1 seconds, and time left over carries on. 0.25 gives 2
    // shots and leaves 0.05; 0.06 more makes 0.11, so 1 shot; 0.33 more makes 0.34, enough for 3,
    // but only 2 of the 5 rounds are left.
    game().RunFrame(0.25);
    game().RunFrame(0.06);
    game().RunFrame(0.33);
    EXPECT_THAT(shots.values(), ElementsAre(2, 1, 2));
    EXPECT_TRUE(gun.IsRecharging() && !gun.IsShooting());
    RunSeconds(1.05);
    EXPECT_TRUE(gun.IsShooting());

    ASSERT_TRUE(RunUntil([&] { return gun.IsRecharging(); }, 1));
    // A second call lets go of the trigger, here in the middle of the recharge, so the gun ends it
    // with 5 rounds and does not fire.
    gun.Activate();
    RunSeconds(1.05);
    EXPECT_EQ(std::tuple(gun.IsShooting(), gun.Current()), std::tuple(false, 5));
}

TEST_F(Jets, TakeTheirThrottleFromTheKnobWhichEndsTheAfterburner) {
    const Node& jet = Jet({}, "components: [AircraftInputHandler: {enabled: true}]", "f4-aircraft");
    Aircraft& aircraft = *jet.Find<Aircraft>();
    aircraft.SetKnob(0.1F);
    // The knob has a lower stop at 0.3, so 0.1 is raised to it.
    EXPECT_EQ(aircraft.Knob(), 0.3F);
    aircraft.ActivateAfterburner();
    RunFrames(2);
    EXPECT_EQ(jet.Find<Flight::Flight>()->Throttle(), 1.3F);

    engine::Service<engine::Input>().SetControl(*engine::FindControl("<Gamepad>/leftStick/y"), -1);
    RunSeconds(0.5);
    EXPECT_NEAR(jet.Find<Flight::Flight>()->Throttle(), 0.5, 0.04);
    // The burn has been cut short and the afterburner is recharging, so this call must not light
    // it again.
    aircraft.ActivateAfterburner();
    EXPECT_TRUE(aircraft.afterburner->IsRecharging && !aircraft.afterburner->IsActive);
}

TEST_F(Jets, ChooseTheNearestEnemyUntilOneIsCloseAndThenTheOneMostAhead) {
    const auto pilot = Place("[{template: f4-bot, components: [NetplayPlayerTeam: {team: 1}]}]")
                           ->FindInChildren<Navigation::AutoTarget>();
    EXPECT_FALSE(pilot->GetAvailableTarget());
    // The closest jet of all is on the pilot's own team and must not be chosen at any point below.
    Jet({0, 0, 100}, "components: [NetplayPlayerTeam: {team: 1}]");
    Jet({0, 0, 4000});
    const Ref<Node> nearest = Jet({1500, 0, 0});
    EXPECT_EQ(pilot->GetAvailableTarget(), nearest);
    // About 780 away and 40 degrees off the nose, it is the nearest enemy so far.
    const Ref<Node> close = Jet({500, 0, 600});
    EXPECT_EQ(pilot->GetAvailableTarget(), close);
    // About 3040 away but only some 9 degrees off the nose, it beats the close one. Without an
    // enemy close by, the nearest would have won, as the jet at 1500 straight to the side did
    // above.
    const Ref<Node> ahead = Jet({500, 0, 3000});
    EXPECT_EQ(pilot->GetAvailableTarget(), ahead);
}

TEST_F(Jets, PassThePlayersViewToTheKillerAndThenToWhoeverIsLeft) {
    const Ref<Node> bystander = Jet({100, 0, 0});
    const Ref<Node> killer = Jet({200, 0, 0});
    const Ref<Node> player = Jet({}, "tag: Player");
    const Ref<Node> hub = Place(R"([components: [ControlsTrigger, PlayerControlsSelfSwitcher: {registry: vehicles},
                                   PlayerDestructionControlsSwitcher: {vehicles: vehicles, weapons: weapons}]])");
    const auto viewed = [&] { return hub->Find<Controls::IControlTargetProvider>()->Current(); };
    hub->Find<Controls::PlayerControlsSelfSwitcher>()->ActivateControls();
    EXPECT_EQ(viewed(), player);
    // The hit carries the killer's network id, which is what lets the view pass to that jet and
    // not to the bystander.
    player->Find<DamageModel::IHitHandler>()->Hit(
        {killer->Find<engine::NetworkView>()->id(), 0, 500, {}, {}, {}, true});
    EXPECT_EQ(viewed(), killer);
    // This blow names no other jet, so the view goes to the one still flying, and to none after
    // the last has died.
    killer->Find<Damageable>()->LethalHit();
    EXPECT_EQ(viewed(), bystander);
    bystander->Find<Damageable>()->LethalHit();
    EXPECT_FALSE(viewed());
}

TEST(Intercept, HasATimeOnlyWhereABulletCanGetThere) {
    using Navigation::InterceptTime;
    // In one second the target is 300 to the side and 400 ahead, which is 500 away, just as far as
    // the bullet flies.
    EXPECT_FLOAT_EQ(InterceptTime({0, 0, 400}, {300, 0, 0}, 500), 1);
    // The two close at 100 + 100, so 400 takes 2 seconds.
    EXPECT_FLOAT_EQ(InterceptTime({0, 0, 400}, {0, 0, -100}, 100), 2);
    // The target flies away faster than the bullet, and 0 stands for no meeting.
    EXPECT_EQ(InterceptTime({0, 0, 400}, {0, 0, 600}, 500), 0);
    EXPECT_EQ(InterceptTime({0, 0, 400}, {}, 500), 0);
    // As fast as the bullet and straight across: the division has no finite result.
    EXPECT_EQ(InterceptTime({0, 0, 400}, {100, 0, 0}, 100), 0);
}

}  // namespace
}  // namespace VorunGames
