/*
 * Flies real aircraft in a shared room and checks what this game accepts from other players and
 * what it tells them. An announcement, event 2, carries a player number, a view and a record, and
 * puts an aircraft on a slot; after that its owner streams its state and decides its death, while
 * the other games keep a replica. The members act by sending raw events, calls and streams, and
 * afterwards show what this game sent. Announcements may come before the slots are placed, as they
 * wait in the event cache, and messages that break the rules end as warnings.
 */
#include "aircraft/controls/activation_controller.h"
#include "aircraft/damage/netplay_player_team.h"
#include "aircraft/damage/particles_striking_element.h"
#include "aircraft/navigation/auto_target.h"
#include "foundation/registry/registry.h"
#include "foundation/sequences/execution_group.h"
#include "match/netplay/netplay_call_syncs.h"
#include "match/netplay/netplay_custom_events_cache.h"
#include "match/netplay/netplay_hit_referee.h"
#include "match/netplay/netplay_stream_syncs.h"
#include "match/outfitting/outfitting.h"
#include "support/hit_payload.h"
#include "support/online_test.h"

namespace VorunGames::Netplay {
namespace {

using DamageModel::Damageable;
using DamageModel::Hit;
using DamageModel::HitAggregator;
using DamageModel::Shooter;
using engine::NetworkView;
using engine::Node;
using engine::Payload;
using engine::Quat;
using engine::Ref;
using engine::Vec3;
using engine::net::Call;
using engine::net::Raise;
using engine::net::Stream;
using support::HitPayload;
using support::RoomMember;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Names the one item in the collection that the fixture adds. A record that names an aircraft
// outside it is refused.
const std::string kRecord = R"({"aircraft":"trainer"})";

/// The real aircraft on four slots, high above nothing.
class OnlineAircraftTest : public OnlineTest {
protected:
    OnlineAircraftTest() {
        // Both are static, and are set up before a test joins a room or receives a hit.
        NetplayCustomEventsCache::Init();
        NetplayHitReferee::Init();
        AddContent("assets/trainer.yaml", "{type: AircraftResearch, gameplay: f4-bot}");
        AddContent("assets/trainers.yaml", "{type: AircraftItemsCollection, items: [trainer]}");
        // The spawner is disabled, so a slot stays empty until an announcement or the master fills
        // it.
        AddContent("templates/test-slot.yaml", R"(
          components:
            - VorunGames.Spawners.Spawner: {enabled: false}
            - NetplayVehicleSpawnController: {rndRange: [0, 20, 0]}
            - NetplayAIVehicleSpawnEvent: {aircrafts: [research: trainer]}
            - NetplayVehicleTeamMatchController)");
        Load<engine::Asset>("trainers");
    }

    // The order of the children gives the slot numbers: the aircraft of player 2 appears on Slot
    // 2. The parent announces this game's own aircraft, so this must come after the room has been
    // joined.
    void PlaceSlots() {
        Place(R"(
          - components:
              - NetplayPlayerVehicleSpawnEvent: {outfitting: {collection: [research: trainer]}}
              - NetplayDisconnectionHandler
            children:
              - {name: Slot 1, template: test-slot, position: [1000, 3000, 0]}
              - {name: Slot 2, template: test-slot, position: [2000, 3000, 0]}
              - {name: Slot 3, template: test-slot, position: [3000, 3000, 0]}
              - {name: Slot 4, template: test-slot, position: [4000, 3000, 0]})");
    }

    // This registry also keeps aircraft that have been switched off, so WithView finds one whose
    // owner has left. The registry "vehicles" lets such an aircraft go.
    static std::vector<Ref<Node>> Everybody() { return Load<Registry::Registry>("all-vehicles")->collection.Values(); }

    static Node& WithView(int id) {
        for (const Ref<Node>& aircraft : Everybody()) {
            if (aircraft->Find<NetworkView>()->id() == id) {
                return *aircraft;
            }
        }
        // Fail has to leave the function by throwing, as there is no aircraft to return a
        // reference to.
        engine::Fail("No aircraft has view {}.", id);
    }

    // In fake mode an aircraft does not decide about its own damage: it passes hits on to its
    // owner and waits for the answer.
    static bool IsReplica(const Node& aircraft) { return aircraft.Find<Damageable>()->FakeMode(); }
    // Every aircraft carries the parts of the automatic pilot, so what counts is whether they are
    // enabled.
    static bool HasComputerPilot(const Node& aircraft) {
        return aircraft.FindInChildren<Navigation::AutoTarget>()->enabled();
    }
};

TEST_F(OnlineAircraftTest, TheMasterFillsTheEmptySlotsAndFliesOnlyThose) {
    JoinRoom();
    RoomMember other = Enter();
    // Sent before the slots exist. Player 2 announces view 20001 for itself; a player's views
    // start from its number times 10000, and those of the computer pilots that player 1 adds start
    // from 15001.
    other.Send(Raise{2, {2, 20001, kRecord}});
    PlaceSlots();
    // The start may be raised only when four aircraft are there, so the group waits for the slots
    // to fill first.
    Place(
        "[{name: Flow, components: [ExecutionGroup: {executions: [Wait, Start]}]},"
        " {name: Wait, components: [NetplayWaitingChecker: {playersCount: 4}]},"
        " {name: Start, components: [NetplayStartMatch]}]");
    RunFrames();
    EXPECT_THAT(NetplayCustomEventsCache::All(NetplayCustomEventTypes::start), IsEmpty());
    RunFrames(3);

    // The other player's event came between the creation of its slot and that slot's start.
    ASSERT_THAT(Everybody(), SizeIs(4));
    for (const auto& [view, slot, tag, replica, computer] : {std::tuple{10001, 1, "Player", false, false},
                                                             {20001, 2, "Untagged", true, false},
                                                             {15001, 3, "Untagged", false, true},
                                                             {15002, 4, "Untagged", false, true}}) {
        const Node& aircraft = WithView(view);
        // The slots are at a height of 3000, and the aircraft appears 10 above, within the range
        // of 20 that the template allows.
        EXPECT_EQ(aircraft.position(), Vec3(slot * 1000, 3010, 0));
        // Teams alternate by slot: odd slots are in team 2 and even ones in team 1.
        EXPECT_EQ(aircraft.Find<NetplayPlayerTeam>()->team, slot % 2 == 1 ? 2 : 1);
        EXPECT_EQ(std::tuple(aircraft.tag(), IsReplica(aircraft), HasComputerPilot(aircraft)),
                  std::tuple(tag, replica, computer))
            << view;
    }
    // This game announces its own aircraft in the same form that it accepts from others.
    EXPECT_EQ(other.Events().at(1).payload, (Payload{1, 10001, kRecord}));
    EXPECT_EQ(other.Events().back().code, 3);
}

TEST_F(OnlineAircraftTest, OnlyRightfulAnnouncementsSpawnAlsoFromTheCache) {
    RoomMember master = Enter();
    RoomMember member = Enter();
    // Entering third makes this game player 3, so its own view is 30001, and leaves the number 4
    // to the one who goes away.
    JoinRoom();
    RoomMember leaver = Enter();
    leaver.Send(Raise{2, {4, 40001, kRecord}});
    // The announcement outlives its sender in the room's cache, but must not bring up an aircraft
    // that nobody would fly.
    leaver.Close();
    // The one rightful announcement of player 2. It has to come before the wrong ones, some of
    // which are wrong only because slot 2 is already taken.
    member.Send(Raise{2, {2, 20001, kRecord}});

    // In order: another player's number, another player's view, a computer pilot from someone who
    // is not the master, a repeat, an unknown aircraft, a record without one, a valid record made
    // too long by 500 spaces, no record at all, and a second view for a slot already filled.
    const std::vector<Payload> wrong{{1, 20002, kRecord},
                                     {2, 10001, kRecord},
                                     {4, 25001, kRecord},
                                     {2, 20001, kRecord},
                                     {2, 20003, std::string(R"({"aircraft":"unknown"})")},
                                     {2, 20004, std::string("{}")},
                                     {2, 20005, kRecord + std::string(500, ' ')},
                                     {2, 20006},
                                     {2, 20007, kRecord}};
    for (const Payload& payload : wrong) {
        member.Send(Raise{2, payload});
    }
    // The master may add computer pilots, but not on the slot of a player who is in the room.
    master.Send(Raise{2, {2, 15001, kRecord}});
    RunFrames();
    // A line for each player who breaks the rules, however often.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("player 2"), testing::HasSubstr("player 1")));

    PlaceSlots();
    RunFrames(3);
    // Slot 1 stays empty, as the master announced nothing for itself, and so does slot 4, as
    // filling it is the master's task and not this game's.
    EXPECT_THAT(Everybody(), ElementsAre(Ref<Node>(WithView(20001)), Ref<Node>(WithView(30001))));
}

/// This game is player 2, between the master and a third player. A computer pilot has slot 4.
class MirroringTest : public OnlineAircraftTest {
protected:
    // The order of entry fixes the numbers that the tests rely on: the master is 1, this game 2
    // and the third player 3. The others announce before the slots are placed, and this game's own
    // aircraft, view 20001, follows from PlaceSlots.
    void SetUp() override {
        master.emplace(Enter());
        JoinRoom();
        third.emplace(Enter());
        master->Send(Raise{2, {1, 10001, kRecord}});
        master->Send(Raise{2, {4, 15001, kRecord}});
        third->Send(Raise{2, {3, 30001, kRecord}});
        PlaceSlots();
        RunFrames(3);
    }

    /// What this game has sent under that name.
    std::vector<Payload> Sent(std::string_view name) {
        // Reads the calls as the third player received them. They stay listed there, so a test can
        // ask for one name after another.
        std::vector<Payload> sent;
        for (const auto& call : third->Calls()) {
            if (call.sender == 2 && call.name == name) {
                sent.push_back(call.arguments);
            }
        }
        return sent;
    }

    /// The damage of one round of the aircraft's gun.
    static float Round(const Node& aircraft) {
        // The gun may be switched off while it does not fire, so the search takes in inactive
        // nodes as well.
        return aircraft.FindInChildren<DamageModel::ParticlesStrikingElement>(engine::Search::IncludeInactive)->damage;
    }

    // Switches the aircraft on by hand, as no match start takes place in these tests.
    static void Release(Node& aircraft) { aircraft.Find<Controls::ActivationController>()->SetEnabled(true); }

    std::optional<RoomMember> master;
    std::optional<RoomMember> third;
};

TEST_F(MirroringTest, TheOwnerAppliesARelayedHitAndTellsWhoShotItDown) {
    const auto damageable = WithView(20001).Find<Damageable>();
    const float round = Round(WithView(10001));
    // The first three calls are refused: a hit may not heal, and the destruction and the removal
    // of an aircraft are for its owner to tell, which here is this game. Only the full round after
    // them takes effect.
    master->Send(Call{20001, "HitRPC", HitPayload(10001, 20001, -50)});
    master->Send(Call{20001, "DestructionRPC", HitPayload(10001, 0, 1)});
    master->Send(Call{20001, "DestroyRPC", {-1.0F}});
    master->Send(Call{20001, "HitRPC", HitPayload(10001, 20001, round)});
    RunSeconds(0.1);
    EXPECT_THAT(TakeWarnings(), SizeIs(3));
    EXPECT_EQ(damageable->Current(), damageable->integrity - round);

    // Ten rounds in each half second, as the gun fires them.
    for (int burst = 0; burst < 20 && !damageable->IsDestructed(); ++burst) {
        for (int i = 0; i < 10; ++i) {
            master->Send(Call{20001, "HitRPC", HitPayload(10001, 20001, round)});
        }
        RunSeconds(0.5);
    }
    // Leaves time for the removal that follows some seconds after the destruction.
    RunSeconds(6);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // An owner applies a hit without passing it on; the others hear just the destruction, with the
    // dealer and the damage of the last round, and then the removal.
    EXPECT_THAT(Sent("HitRPC"), IsEmpty());
    EXPECT_THAT(Sent("DestructionRPC"), ElementsAre(HitPayload(10001, 20001, round)));
    EXPECT_THAT(Sent("DestroyRPC"), ElementsAre(Payload{-1.0F}));
}

// The third player tells hits on this game's aircraft that it could not have dealt.
TEST_F(MirroringTest, AHitThatItsTellerCouldNotHaveDealtIsDroppedWithOneLineForEachFault) {
    const auto damageable = WithView(20001).Find<Damageable>();
    const float round = Round(WithView(30001));
    // Without a reason, a fault of the kind above: it is only counted.
    const std::vector<std::pair<Payload, const char*>> forgeries{
        {HitPayload(30001, 20001, Hit::LETHAL), "more damage than a round"},
        {HitPayload(10001, 20001, round), "the dealer is not its own"},
        {HitPayload(15001, 20001, round), nullptr},
        {HitPayload(30001, 10001, round), "it names view 10001"},
        {HitPayload(3, 3, Hit::LETHAL), "only the owner tells a collision"},
        {HitPayload(2, 2, Hit::LETHAL), nullptr},
    };
    for (const auto& [arguments, why] : forgeries) {
        for (int i = 0; i < 3; ++i) {
            third->Send(Call{20001, "HitRPC", arguments});
        }
        RunFrames();
        const std::vector<std::string> warnings = TakeWarnings();
        // Three equal calls give one line for a new kind of fault and none for a kind that has
        // been reported before.
        EXPECT_THAT(warnings, SizeIs(why != nullptr ? 1 : 0));
        EXPECT_TRUE(why == nullptr || warnings.at(0).find(why) != std::string::npos) << why;
    }
    EXPECT_EQ(damageable->Current(), damageable->integrity);

    // Room for more than a second's worth of rounds, however hard the gun hits.
    damageable->integrity = 1000;
    damageable->SetCurrent(damageable->integrity);
    for (int i = 0; i < 100; ++i) {
        third->Send(Call{20001, "HitRPC", HitPayload(30001, 20001, round)});
    }
    RunFrames();
    // The rate is in rounds per minute. At a rate of 1200, for example, 20 + 2 = 22 of the 100
    // hits would count, and the tolerance of half a round leaves no room for one more or less.
    const double perSecond = WithView(30001).FindInChildren<Shooter>()->rate / 60.0;
    EXPECT_NEAR(damageable->integrity - damageable->Current(), (perSecond + 2) * round, round / 2)
        << "a second's worth of rounds, and the first of a press";
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("more hits than its gun fires")));

    // Puts the dealer some 20,000 away from its target. The second that follows lets the limit on
    // hits recover, as the burst above has used it up.
    WithView(30001).SetPosition({3000, 3000, 20'000});
    RunSeconds(1);
    third->Send(Call{20001, "HitRPC", HitPayload(30001, 20001, round)});
    // The third player reports its own aircraft destroyed, which it may do as the owner, so the
    // hit after it comes from a dealer that is already dead.
    third->Send(Call{30001, "DestructionRPC", HitPayload(10001, 30001, round)});
    third->Send(Call{20001, "HitRPC", HitPayload(30001, 20001, round)});
    RunFrames();
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("out of range"), testing::HasSubstr("not alive")));

    // The crash of an aircraft is told by its owner, here the master for a computer pilot's.
    const Probe<Hit> crashes(WithView(15001).Find<HitAggregator>()->onHit());
    // Here both numbers are 1, the master's own, and it owns view 15001, so the same kind of call
    // that was refused above is now let through.
    master->Send(Call{15001, "HitRPC", HitPayload(1, 1, Hit::LETHAL)});
    RunFrames();
    EXPECT_EQ(crashes.count(), 1);
}

TEST_F(MirroringTest, AReplicaPassesHitsOnAndDiesOnlyByItsOwnersWord) {
    Node& replica = WithView(10001);
    const Probe<Hit> destructions(replica.Find<Damageable>()->onDestruction());
    // Damage of 1000 on a replica goes out as a call and changes nothing here, since the owner has
    // not yet answered.
    replica.Find<HitAggregator>()->Hit({20001, 0, 1000, {}, {}, {}, true});
    RunFrames();
    EXPECT_THAT(Sent("HitRPC"), ElementsAre(HitPayload(20001, 0, 1000)));
    EXPECT_EQ(destructions.count(), 0);

    master->Send(Call{10001, "DestructionRPC", HitPayload(20001, 0, 1000)});
    // A second word about the same death, with another dealer, must not count, or two players
    // would be credited with it.
    master->Send(Call{10001, "DestructionRPC", HitPayload(30001, 0, 1000)});
    RunSeconds(6);
    EXPECT_THAT(destructions.values(), ElementsAre(testing::Field(&Hit::dealer, 20001)));
    // The replica does not remove itself after its destruction, even after six seconds; it waits
    // for the owner's DestroyRPC.
    EXPECT_TRUE(replica.activeSelf());

    master->Send(Call{10001, "DestroyRPC", {2.0F}});
    RunSeconds(0.1);
    EXPECT_FALSE(replica.activeSelf());
    // This game does not own the aircraft, so it must not repeat the owner's news under its own
    // name.
    EXPECT_THAT(Sent("DestructionRPC"), IsEmpty());
    EXPECT_THAT(Sent("DestroyRPC"), IsEmpty());
}

TEST_F(MirroringTest, GunsAndTargetsFollowTheirOwners) {
    Node& replica = WithView(10001);
    master->Send(Call{10001, "ShootingRPC", {true}});
    // A target is told by its player's number, so 3 means the aircraft with view 30001. The 7 sent
    // later belongs to nobody in the room and clears the target.
    master->Send(Call{10001, "TargetRPC", {3}});
    RunSeconds(0.1);
    EXPECT_TRUE(replica.Find<Shooter>()->IsShooting());
    EXPECT_EQ(replica.Find<Navigation::TargetTrigger>()->Current(), Ref<Node>(WithView(30001)));
    master->Send(Call{10001, "ShootingRPC", {false}});
    master->Send(Call{10001, "TargetRPC", {7}});
    RunSeconds(0.3);
    EXPECT_FALSE(replica.Find<Shooter>()->IsShooting());
    EXPECT_FALSE(replica.Find<Navigation::TargetTrigger>()->Current());

    const Node& own = WithView(20001);
    own.Find<Navigation::TargetTrigger>()->SetTarget(WithView(30001));
    own.Find<Navigation::TargetTrigger>()->SetTarget(WithView(15001));
    own.Find<Shooter>()->Activate();
    RunSeconds(0.1);
    // The aircraft of a computer pilot has no player number, so choosing view 15001 goes out as
    // -1.
    EXPECT_THAT(Sent("TargetRPC"), ElementsAre(Payload{3}, Payload{-1}));
    EXPECT_THAT(Sent("ShootingRPC"), ElementsAre(Payload{true}));
}

TEST_F(MirroringTest, AReplicaWaitsForItsFirstStateAndThenFollowsSmoothly) {
    Node& replica = WithView(10001);
    const Vec3 origin = replica.position();
    Release(replica);
    RunSeconds(1);
    // Although it has been released, the replica must not fall or fly off before its owner has
    // said where it is.
    EXPECT_EQ(replica.position(), origin);

    const Vec3 velocity{0, 0, 300};
    // Sends the six values of an aircraft's state in the order in which they are unpacked at the
    // end of this test. The second is the throttle, and the velocity carries the replica on
    // between messages.
    const auto report = [&](const Vec3& position, const Quat& rotation) {
        master->Send(Stream{{{10001, {Vec3{1, 0, 0}, 0.7F, position, rotation, velocity, Vec3{}}}}});
    };
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 truth = origin + velocity * static_cast<float>(frame * kFrame);
        const float before = replica.position().z;
        // The first 30 frames are left out, as the replica is still catching up with its owner.
        EXPECT_TRUE(frame < 30 || glm::distance(replica.position(), truth) < 1) << frame;
        // The messages at the end are lost.
        if (frame % 6 == 0 && frame < 90) {
            report(truth, Quat());
        }
        RunFrames();
        // At 300 per second one frame covers 5, so a jump towards a new state, or a stop for want
        // of one, would show here.
        EXPECT_TRUE(frame < 30 || std::abs(replica.position().z - before - 5) < 0.1) << frame;
    }
    EXPECT_EQ(replica.Find<Flight::Flight>()->ActualThrottle(), 0.7F);

    // The first position is a valid float but far beyond any place to fly, and a rotation of four
    // zeros has no direction. Both are refused, and the replica flies on.
    report(Vec3(3e38F), Quat());
    report(origin, Quat(0, 0, 0, 0));
    RunFrames(6);
    EXPECT_THAT(TakeWarnings(), SizeIs(1)) << "the second is counted";
    // 126 frames of 5 each make 630, so the two refused states have not moved it.
    EXPECT_NEAR(replica.position().z, 630, 1);

    // What this game sends about its own aircraft has to have the same types in the same order, or
    // the others could not read it.
    const Payload own = third->Streams().back().views.at(0).values;
    EXPECT_TRUE((engine::Unpack<Vec3, float, Vec3, Quat, Vec3, Vec3>(own)));
}

TEST_F(MirroringTest, WhenTheMasterLeavesItsAircraftGoesAndItsComputerPilotFliesOnHere) {
    Node& computer = WithView(15001);
    Release(computer);
    EXPECT_TRUE(IsReplica(computer) && !HasComputerPilot(computer));
    // Player 2, this game, becomes the master, and with that the owner of the computer pilot's
    // aircraft.
    master->Close();
    RunSeconds(5);

    // The aircraft of the player who left is switched off but can still be found by its view.
    // Three are left in "vehicles": this game's, the third player's and the computer pilot's.
    EXPECT_FALSE(WithView(10001).activeSelf());
    EXPECT_THAT(Load<Registry::Registry>("vehicles")->collection, SizeIs(3));
    EXPECT_TRUE(IsReplica(WithView(30001)));
    // The automatic pilot must start in the aircraft taken over, and not in the player's own.
    EXPECT_FALSE(HasComputerPilot(WithView(20001)));
    EXPECT_TRUE(HasComputerPilot(computer));
    // The aircraft has to keep flying at speed through the change of owner, and this game now
    // streams its state to the others.
    EXPECT_GT(glm::length(computer.Find<engine::Rigidbody>()->velocity), 100);
    EXPECT_EQ(third->Streams().back().views.at(0).viewId, 15001);
}

}  // namespace
}  // namespace VorunGames::Netplay
