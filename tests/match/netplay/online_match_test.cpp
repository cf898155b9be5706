/*
 * Runs the game under test against scripted room members and checks how a deathmatch starts, ends
 * or is given up. Whoever enters first is master, so Enter before LoadModeAndJoin makes the game
 * actor 2, and the reverse order makes it the master. A member plays master by raising numbered
 * events: 1 opens the staffing, 2 fills a slot, 3 starts the match. The tests then step the time
 * and read the event cache, the aircraft registries, the clocks and the loaded scenes.
 */
#include "aircraft/controls/controls_trigger.h"
#include "aircraft/damage/damageable.h"
#include "aircraft/damage/hit_aggregator.h"
#include "engine/content/scene_loader.h"
#include "engine/net/direct_service.h"
#include "engine/net/network_settings.h"
#include "engine/net/network_view.h"
#include "engine/ui/text.h"
#include "match/netplay/netplay_clocks.h"
#include "match/netplay/netplay_custom_events_cache.h"
#include "match/results/score_processor.h"
#include "support/hit_payload.h"
#include "support/online_test.h"

namespace VorunGames::Netplay {
namespace {

using engine::Node;
using engine::Ref;
using engine::Service;
using engine::net::Call;
using engine::net::Raise;
using support::RoomMember;
using testing::ElementsAre;
using testing::SizeIs;

const std::string kRecord = R"({"aircraft":"f4"})";

/// The real deathmatch scene, over no ground, with other players who fail it in one way or another.
class OnlineMatchTest : public OnlineTest {
protected:
    OnlineMatchTest() {
        AddContent("scenes/sky.yaml", "nodes: [template: main-camera]");
        game().Start({"sky"});
        Load<engine::NetworkSettings>(engine::NetworkSettings::kName)->mode = "deathmatch";
    }

    static void LoadMode() { Service<engine::SceneLoader>().Load("Deathmatch Game Mode", engine::SceneMode::Additive); }

    void LoadModeAndJoin() {
        LoadMode();
        ASSERT_TRUE(RunUntil([] { return network().inRoom(); }, 3));
    }

    /// As the first master, with computer pilots in the slots from 3 up.
    void StaffAndStart(RoomMember& master) {
        master.Send(Raise{1, {network().time()}});
        master.Send(Raise{2, {1, 10001, kRecord}});
        // Slot 2 is left to the game, which is actor 2 here. View ids are 15000 plus the slot, so
        // slot 3 answers to 15003.
        for (int slot = 3; slot <= 8; ++slot) {
            master.Send(Raise{2, {slot, 15000 + slot, R"({"aircraft":"f4-computer"})"}});
        }
        RunFrames(5);
        master.Send(Raise{3, {network().time()}});
        RunFrames(5);
    }

    // The list must match exactly, so this waits until the sky and mode scenes are gone too, not
    // just until the new scene appears.
    bool Reaches(const std::string& scene, double seconds) {
        return RunUntil([&] { return Service<engine::SceneLoader>().loadedScenes() == std::vector{scene}; }, seconds);
    }

    static bool IsFlying() { return !NetplayCustomEventsCache::All(NetplayCustomEventTypes::start).empty(); }
    static Ref<Node> Watched() { return Get<Controls::ControlsTrigger>("Player Rig").Current(); }
    // An aircraft shot down can still be found in all-vehicles, which is where the wreck test
    // looks for it.
    static auto Aircraft(const char* registry) { return Load<Registry::Registry>(registry)->collection.Values(); }
};

TEST_F(OnlineMatchTest, APlayerWhoLeavesBeforeSpawningOnlyDelaysTheStart) {
    LoadModeAndJoin();
    RunSeconds(11);
    RoomMember leaver = Enter();
    ASSERT_EQ(leaver.actor(), 2) << "the room is still open";
    RunSeconds(5);
    leaver.Close();
    EXPECT_FALSE(IsFlying());
    // Eleven and five seconds have passed and six are left, about 22 in all, whereas the
    // undisturbed master further down flies within 14.
    EXPECT_EQ(Get<engine::Text>("Waiting Clock").text(), "00:06");

    ASSERT_TRUE(RunUntil(IsFlying, 7));
    // One fewer than the eight a game gets in a room that nobody else entered.
    EXPECT_THAT(Aircraft("vehicles"), SizeIs(7));
    EXPECT_EQ(Watched()->tag(), PLAYER);
}

TEST_F(OnlineMatchTest, ANewMasterStartsTheMatchThatTheOldOneDidNotAndOnlyOnce) {
    RoomMember master = Enter();
    LoadModeAndJoin();
    master.Send(Raise{1, {network().time()}});
    for (const int slot : {3, 4}) {
        master.Send(Raise{2, {slot, 15000 + slot, R"({"aircraft":"f4-computer"})"}});
    }
    RunSeconds(11);
    ASSERT_FALSE(IsFlying());
    master.Close();
    ASSERT_TRUE(RunUntil(IsFlying, 0.5));

    RunSeconds(13.5);
    // Still the two events of the old master: the new one takes over its staffing instead of
    // adding to it.
    EXPECT_THAT(NetplayCustomEventsCache::All(NetplayCustomEventTypes::staffed), SizeIs(2));
    EXPECT_THAT(NetplayCustomEventsCache::All(NetplayCustomEventTypes::start), SizeIs(1));
    EXPECT_THAT(Aircraft("all-vehicles"), SizeIs(3));
    EXPECT_EQ(Get<engine::Text>("Time Left").text(), "04:46");
}

TEST_F(OnlineMatchTest, WhenTheMasterLeavesTheViewPassesOnAndAFallingWreckIsRemoved) {
    RoomMember master = Enter();
    LoadModeAndJoin();
    StaffAndStart(master);
    Watched()->FindInChildren<DamageModel::HitAggregator>()->LethalHit();
    master.Send(Call{15003, "DestructionRPC", support::HitPayload(10001, 15003, 1)});
    RunSeconds(6);
    const Ref<Node> wreck = Aircraft("all-vehicles").at(1);
    // The wreck must still be active here, or its absence after the master leaves would prove
    // nothing.
    ASSERT_TRUE(wreck->Find<DamageModel::Damageable>()->IsDestructed() && wreck->activeSelf());
    // The game's own aircraft is down, so the view has moved to the master's, which was staffed
    // with id 10001.
    ASSERT_EQ(Watched()->Find<engine::NetworkView>()->id(), 10001);

    master.Close();
    RunSeconds(5);
    EXPECT_FALSE(wreck->activeSelf());
    EXPECT_THAT(Aircraft("vehicles"), testing::Contains(Watched()));
}

TEST_F(OnlineMatchTest, AMatchThatRunsOutOfTimeHasItsLengthAndNoRewards) {
    RoomMember master = Enter();
    LoadModeAndJoin();
    // Shortened before the start, so that the clock runs out well inside the six seconds allowed.
    Get<PhaseClock>("Time Left").duration = 2;
    StaffAndStart(master);
    ASSERT_TRUE(Reaches("results", 6));
    EXPECT_NEAR(DamageModel::ScoreProcessor::MatchLength(), 2, 0.25);
    EXPECT_THAT(DamageModel::ScoreProcessor::rewards, testing::IsEmpty());
    EXPECT_FALSE(network().connected());
}

TEST_F(OnlineMatchTest, AGameInARoomThatNeverStartsMakesItsOwnAndFlies) {
    RoomMember squatter = Enter();
    LoadModeAndJoin();
    ASSERT_EQ(network().localActor(), 2);
    RunSeconds(29);
    EXPECT_TRUE(network().inRoom() && !network().isMaster());

    ASSERT_TRUE(RunUntil([] { return network().isMaster(); }, 2));
    EXPECT_EQ(network().playerCount(), 1) << "a room of its own";
    ASSERT_TRUE(RunUntil(IsFlying, 14));
    EXPECT_THAT(Aircraft("vehicles"), SizeIs(8));
    EXPECT_THAT(squatter.Heard<engine::net::ActorLeft>(), SizeIs(1));
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("making a room of its own")));
}

TEST_F(OnlineMatchTest, AGameWhoseMasterStaffsButNeverStartsGoesBackToTheHangar) {
    RoomMember master = Enter();
    LoadModeAndJoin();
    // This one event is the difference from the test above: once a master has begun staffing, the
    // game gives up for the hangar instead of making a room.
    master.Send(Raise{1, {network().time()}});
    RunSeconds(29);
    EXPECT_TRUE(network().inRoom());
    ASSERT_TRUE(Reaches("hangar", 8));
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("leaving")));
}

TEST_F(OnlineMatchTest, ALostServiceLeadsToTheHangarFromEveryPhase) {
    for (const double seconds : {0.5, 5.0, 16.0}) {
        LoadMode();
        RunSeconds(seconds);
        service.DropAll();
        ASSERT_TRUE(Reaches("hangar", 5)) << seconds;
        // Replaces the hangar, so the next round again begins with the sky alone.
        Service<engine::SceneLoader>().Load("sky", engine::SceneMode::Single);
    }
}

}  // namespace
}  // namespace VorunGames::Netplay
