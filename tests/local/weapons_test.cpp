/*
 * Tests radar locks, missiles, flares, the gun and the destruction of a hull between jets placed
 * at known distances. The fixture puts a hunter of team 1 and a prey of team 2 on the same line,
 * 2500 apart and both heading along +z. Launch runs the sequence that several tests share: choose
 * a pylon, lock, fire, wait until the missile is off. Missile nodes are used again after they are
 * spent, so their ids and their membership in the collections have to be right on each round. Hits
 * end up in Hull::damages, where the tests read dealer, weapon and value.
 */
#include "engine/scene/world.h"
#include "local/hull/hull_destruction.h"
#include "local/local_test.h"
#include "local/match/score_processor.h"
#include "local/reflexes/weapon_reflexes.h"

namespace {

using Status = Radar::Status;
using testing::ElementsAre;

class LocalWeaponsTest : public LocalTest {
protected:
    /// Gives the missile that left.
    Node& Launch(Node& hunter, Node& prey, int pylon = 0) {
        auto& launcher = Part<Launcher>(hunter);
        // The selector names the pylon to fire and moves on once its missile has left, which is
        // what the wait below looks for: pylon 2 ends at 3.
        launcher.selector = pylon;
        // These are EXPECT and not ASSERT because a fatal assertion needs a function that returns
        // void.
        EXPECT_TRUE(LockOn(hunter, prey));
        launcher.Launch();
        EXPECT_TRUE(RunUntil([&] { return launcher.selector == pylon + 1; }, 2));
        return launcher.agents.at(pylon)->node();
    }

    static const auto& missiles() { return Load<ObservableCollection>("missiles")->collection; }

    // Both initialisers run while the fixture is constructed, after its base and in this order, so
    // the two jets exist before a test body starts.
    Node& m_hunter = PlaceJet(1, {0, 3000, 0});
    Node& m_prey = PlaceJet(2, {0, 3000, 2500});
};

TEST_F(LocalWeaponsTest, TheRadarLocksInItsConeAndLosesTheLockBehindAHill) {
    auto& radar = Part<Radar>(m_hunter);
    const Probe<Status> statuses(radar.onStatus);
    Part<AircraftFlight>(m_hunter).SetEnabled(false);
    Part<AircraftFlight>(m_prey).SetEnabled(false);
    // This is 45 degrees off the hunter's nose and outside the cone, so LockOn has to run into its
    // limit of five seconds.
    m_prey.SetPosition({2500, 3000, 2500});
    EXPECT_FALSE(LockOn(m_hunter, m_prey));
    m_prey.SetPosition({0, 3000, 2500});
    ASSERT_TRUE(LockOn(m_hunter, m_prey));
    EXPECT_THAT(Part<Radar>(m_prey).threats, ElementsAre(engine::Ref<Radar>(radar)));

    // A ridge along z = 1000, 3100 m high.
    const auto map = engine::World::Current().MakeAsset<engine::HeightMap>("ridge");
    map->cellSize = 1000;
    // Each row of four samples runs along x, and the rows are 1000 apart in z. The second row
    // rises 100 above the line of sight at 3000.
    map->SetSamples(4, {0, 0, 0, 0, 3100, 3100, 3100, 3100, 0, 0, 0, 0, 0, 0, 0, 0});
    // The node starts inactive so that the collider has its map before it first becomes active.
    Node& ground = *Place("[{layer: Ground, active: false}]");
    ground.Add<engine::HeightFieldCollider>()->heightMap = map;
    ground.SetActive(true);
    RunFrames(2);
    // The failed attempt at 45 degrees adds no entry: locking appears only once the prey is in the
    // cone.
    EXPECT_THAT(statuses.values(), ElementsAre(Status::locking, Status::locked, Status::standby));
    EXPECT_TRUE(Part<Radar>(m_prey).threats.empty());
}

TEST_F(LocalWeaponsTest, AnotherTargetRestartsTheLock) {
    Node& other = PlaceJet(2, {200, 3000, 2500});
    ASSERT_TRUE(LockOn(m_hunter, m_prey));
    // Only the navigation is told. The radar has to notice the change by itself within two frames,
    // let go of the prey and start over.
    Part<Navigation>(m_hunter).target = other;
    RunFrames(2);
    EXPECT_EQ(Part<Radar>(m_hunter).status, Status::locking);
    EXPECT_TRUE(Part<Radar>(m_prey).threats.empty());
}

TEST_F(LocalWeaponsTest, AMissileLeadsATurningTargetAndKillsItForItsCarrier) {
    Part<ObservableCollectionAgent>(m_hunter).SetRuntimeId("1");  // Neither fuse nor ledger may go by the node's id.
    // With 40 left, the kill is worth 40 of damage plus 100, the 140 checked below.
    Part<Hull>(m_prey).current = 40;
    Node& missile = Launch(m_hunter, m_prey);
    EXPECT_FALSE(missile.parent());
    float lead = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            KeepTurning(m_prey);
            const Vec3 ahead = Part<AircraftFlight>(missile).destination - m_prey.position();
            // The dot product measures how far ahead of the prey's nose the missile aims. A
            // missile that steered at the prey itself would stay near zero.
            lead = std::max(lead, glm::dot(ahead, m_prey.forward()));
            return Hull::IsDestroyed(m_prey);
        },
        12));
    EXPECT_GT(lead, 100);
    const Hull::Damage& last = Part<Hull>(m_prey).damages.back();
    EXPECT_EQ(last.dealer, IdOf(m_hunter));
    EXPECT_EQ(last.weapon, "heat-missile");
    EXPECT_FLOAT_EQ(ScoreProcessor::score.at(IdOf(m_hunter)), 140);

    RunFrames(3);
    EXPECT_TRUE(Part<Launcher>(m_hunter).activeMissiles.empty());
    EXPECT_FALSE(missiles().contains(std::to_string(missile.instanceId())));
    EXPECT_TRUE(Load<ObservableCollection>("combatants")->Find(IdOf(m_hunter)));
}

TEST_F(LocalWeaponsTest, ASpentMissileServesAnotherCarrierUnderItsOwnId) {
    Node& missile = Launch(m_hunter, m_prey);
    Part<Hull>(missile).LethalDamage();
    RunSeconds(0.2);
    Node& second = PlaceJet(1, {3000, 3000, 3000}, -90);
    // The new jet must have taken the spent missile onto a pylon.
    ASSERT_TRUE(missile.IsWithin(second));
    EXPECT_EQ(IdOf(missile), missile.instanceId());
    EXPECT_TRUE(missiles().contains(std::to_string(missile.instanceId())));

    Node& target = PlaceJet(2, {500, 3000, 3000}, -90);
    ASSERT_EQ(&Launch(second, target), &missile);
    // The second carrier heads along -x. A velocity kept from the first launch, along +z, would
    // fail here.
    EXPECT_LT(Part<AircraftFlight>(missile).Velocity().x, -200) << "it leaves with this carrier's velocity";
    EXPECT_TRUE(missile.FindInChildren<engine::ParticleSystem>()) << "and with a trail";
}

TEST_F(LocalWeaponsTest, ALaunchAtATargetThatDiesFirstIsAbandoned) {
    Node& other = PlaceJet(2, {200, 3000, 2500});
    auto& launcher = Part<Launcher>(m_hunter);
    ASSERT_TRUE(LockOn(m_hunter, m_prey));
    // The callback fails the test if it is ever run, since the target dies while the launch is
    // still pending.
    launcher.Launch({}, [] { ADD_FAILURE() << "nothing left the pylon"; });
    EXPECT_FALSE(launcher.ready());
    Part<Hull>(m_prey).LethalDamage();
    RunSeconds(1);
    // The selector has not moved, so the missile is still on pylon 0, under its own id, and the
    // launch below can use it.
    EXPECT_EQ(launcher.selector, 0);
    EXPECT_EQ(IdOf(launcher.agents[0]->node()), launcher.agents[0]->node().instanceId());
    EXPECT_FALSE(Launch(m_hunter, other).parent());
}

TEST_F(LocalWeaponsTest, FlaresBreakAHeatSeekerAndNotARadarMissile) {
    auto& dispenser = Part<CounterMeasure>(m_prey);
    Part<CounterMeasureElement>(m_prey).efficiency = 1;
    Part<AutoCounterMeasure>(m_prey).SetEnabled(true);
    const Node& radarMissile = Launch(m_hunter, m_prey, 2);
    dispenser.Activate();
    // With only a radar missile in the air, Activate must not use up a flare.
    EXPECT_EQ(dispenser.current, dispenser.ammo);

    const Node& heatMissile = Launch(m_hunter, m_prey, 0);
    ASSERT_TRUE(RunUntil([&] { return Part<Radar>(heatMissile).status == Status::standby; }, 3));
    RunFrames(2);
    EXPECT_EQ(dispenser.current, dispenser.ammo - 1);
    EXPECT_FALSE(dispenser.IsActivated());
    EXPECT_EQ(Part<Radar>(radarMissile).status, Status::locked);
    // The decoyed missile has left the list, and the radar missile is still in it.
    EXPECT_EQ(Part<Launcher>(m_hunter).activeMissiles.size(), 1);
}

TEST_F(LocalWeaponsTest, TheGunEmptiesRechargesAndResumesAndItsRoundsHurtOnlyOthers) {
    using Shooting = Shooter::ShootingStatus;
    m_prey.SetPosition({0, 3000, 400});
    // A hull of 1e4 keeps the prey alive as a target for the whole test.
    Part<Hull>(m_prey).current = 1e4;
    auto& gun = Part<Shooter>(m_hunter);
    const Probe<Shooting> statuses(gun.onShootingStatus);
    RunSeconds(1);
    gun.Activate();
    // The first round leaves inside Activate, before any frame has run.
    EXPECT_EQ(gun.current, gun.ammo - 1);
    // The rate is per minute, so this is the time to empty the gun: 100 rounds at 600 would take
    // ten seconds.
    RunSeconds(60.0 * gun.ammo / gun.rate);
    EXPECT_EQ(gun.rechargingStatus, Shooter::RechargingStatus::recharging);
    // The trigger is still held, so the gun resumes by itself after recharging. That gives the
    // second active, and Disable the last standby.
    RunSeconds(gun.recharging);
    gun.Disable();
    RunFrames();
    EXPECT_THAT(statuses.values(),
                ElementsAre(Shooting::active, Shooting::standby, Shooting::active, Shooting::standby));

    const std::vector<Hull::Damage>& damages = Part<Hull>(m_prey).damages;
    ASSERT_GT(damages.size(), gun.ammo / 2);
    EXPECT_EQ(damages[0].dealer, IdOf(m_hunter));
    EXPECT_EQ(damages[0].target, IdOf(m_prey));
    EXPECT_TRUE(Part<Hull>(m_hunter).damages.empty());
}

TEST_F(LocalWeaponsTest, ADestroyedJetFallsExplodesAndComesBackWhole) {
    const auto combatants = Load<ObservableCollection>("combatants");
    const Probe<engine::Ref<ObservableCollectionAgent>> removals(combatants->onRemove);
    const Probe<> explosions(Part<HullDestruction>(m_prey).onDestroy);
    auto& hull = Part<Hull>(m_prey);
    RunFrames();
    Hurt(m_prey, 7, 30);
    Hurt(m_prey, 7, 500);
    Hurt(m_prey, 7, 1);
    ASSERT_EQ(hull.damages.size(), 2);
    // The first hit took 30 of 100, so the 500 is recorded as the 70 that were left. The hit of 1
    // finds a wreck and is not recorded.
    EXPECT_EQ(hull.damages[1].value, 70);
    EXPECT_TRUE(hull.damages[1].isFinal);
    EXPECT_TRUE(combatants->Find(IdOf(m_prey))) << "until the end of the frame";
    EXPECT_TRUE(Part<engine::Rigidbody>(m_prey).useGravity);

    ASSERT_TRUE(RunUntil([&] { return !m_prey.activeSelf(); }, 6));
    EXPECT_EQ(explosions.count(), 1);
    EXPECT_EQ(removals.count(), 1);

    RunFrames(3);
    m_prey.SetActive(true);
    hull.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(hull.current, hull.integrity);
    // PlaceJet had switched AutoGun off, so finding it on shows that the return enables the
    // reflexes again.
    EXPECT_TRUE(Part<AutoGun>(m_prey).enabled() && combatants->Find(IdOf(m_prey)));
    EXPECT_EQ(Part<Launcher>(m_prey).agents.size(), 4);
}

// A reaction that is still waiting when the jet is destroyed ends with it: a wreck, which may fall for seconds before
// it explodes, neither fires nor launches.
TEST_F(LocalWeaponsTest, AWreckNeitherFiresNorLaunches) {
    const auto aimAndDie = [&](Node& hunter, Reflex& reflex) {
        auto& destruction = Part<HullDestruction>(hunter);
        destruction.instaDestruction = 0;
        // The wreck falls for four seconds and the reaction takes one, so a reaction that outlived
        // the jet would come due within the two seconds run below.
        destruction.minDestructionTime = destruction.maxDestructionTime = 4;
        reflex.reactionMin = reflex.reactionMax = 1;
        reflex.SetEnabled(true);
        RunFrames(3);
        Hurt(hunter, IdOf(m_prey), 1e4);
        RunSeconds(2);
    };
    m_prey.SetPosition({0, 3000, 400});
    Part<Navigation>(m_hunter).target = m_prey;
    const Probe<int> rounds(Part<Shooter>(m_hunter).onShot);
    aimAndDie(m_hunter, Part<AutoGun>(m_hunter));
    EXPECT_EQ(rounds.count(), 0);

    Node& launcher = PlaceJet(1, {0, 3000, 5000});
    // Without a lock no launch would be due, and a count of zero would prove nothing.
    ASSERT_TRUE(LockOn(launcher, PlaceJet(2, {0, 3000, 7500})));
    const Probe<> launches(Part<Launcher>(launcher).onLaunch);
    aimAndDie(launcher, Part<AutoLaunch>(launcher));
    EXPECT_EQ(launches.count(), 0);
}

}  // namespace
