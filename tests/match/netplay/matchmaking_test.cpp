/*
 * Plays the way into a match against an in-process service: searching for a room or making one,
 * waiting for players, raising the phases, and showing all this on labels. Tests let game time
 * pass to just before and just after a deadline and compare the two. Other players are room
 * members that enter through the same service, and whoever entered a room first is its master.
 * Phases that arrive are kept in a static cache, which the clocks and the checks read, so its
 * contents outlast a lost connection and go when the next room is joined.
 */
#include "engine/content/settings.h"
#include "engine/net/direct_service.h"
#include "engine/ui/text.h"
#include "foundation/sequences/stack_element.h"
#include "match/netplay/netplay_clocks.h"
#include "match/netplay/netplay_custom_events_cache.h"
#include "match/netplay/netplay_match.h"
#include "match/netplay/netplay_match_event_handler.h"
#include "match/netplay/netplay_region_selector.h"
#include "support/online_test.h"

namespace VorunGames::Netplay {
namespace {

using engine::Payload;
using engine::Service;
using engine::net::Raise;
using support::RoomMember;
using testing::IsEmpty;
using testing::SizeIs;
using Cache = NetplayCustomEventsCache;
using enum NetplayCustomEventTypes;

class MatchmakingTest : public OnlineTest {
protected:
    // The cache is static and shared by the whole program, so it is set up before a test joins a
    // room.
    MatchmakingTest() { Cache::Init(); }

    // Starts the search at once, so the times in a test count from this call.
    void Search() {
        Place("[{name: Search, components: [NetplayMatch, NetplayTeam]}]");
        Get<NetplayMatch>("Search").GetMatch();
    }

    // A deque can grow at its end without moving the members it already holds.
    std::deque<RoomMember> EnterMany(int count) {
        std::deque<RoomMember> members;
        std::generate_n(std::back_inserter(members), count, [this] { return Enter(); });
        return members;
    }

    static std::string Label(std::string_view name) { return Get<engine::Text>(name).text(); }
};

TEST_F(MatchmakingTest, AloneItSearchesThirtySecondsMakesARoomAndStaffsItTenSecondsLater) {
    Search();
    RunSeconds(29.9);
    EXPECT_FALSE(network().inRoom());
    // At 39.9 seconds the room, made at 30, has waited for 9.9 of its 10 seconds.
    RunSeconds(10);
    EXPECT_TRUE(network().isMaster());
    EXPECT_THAT(Cache::All(staffed), IsEmpty());
    // The room is still open, so a newcomer becomes its second player. Its arrival does not start
    // the wait again, as the staffing still comes at 40.
    EXPECT_EQ(Enter().actor(), 2);

    RunSeconds(0.3);
    EXPECT_NEAR(PhaseTime(Cache::Last(staffed)), 40, 0.1);
    EXPECT_EQ(Enter().actor(), 1) << "the room is closed, so this one made its own";
}

TEST_F(MatchmakingTest, ItFindsARoomOfItsOwnModeAtTheNextTry) {
    RoomMember otherMode = Enter();
    // Changed after the first member has entered, so that its room keeps the old mode, while this
    // game and the next member use the new one.
    Load<engine::NetworkSettings>(engine::NetworkSettings::kName)->mode = "another";
    Search();
    RunSeconds(7);
    RoomMember master = Enter();
    // At 8.9 seconds the fitting room has been there for 1.9 but no try has come yet; the next
    // falls before 9.2.
    RunSeconds(1.9);
    EXPECT_FALSE(network().inRoom());
    RunSeconds(0.3);
    EXPECT_THAT(master.Pump().room()->actors, SizeIs(2));
    // Far longer than the ten seconds after which a master staffs its room.
    RunSeconds(40);
    EXPECT_THAT(master.Events(), IsEmpty()) << "only the master staffs";
}

TEST_F(MatchmakingTest, TheEighthPlayerStaffsTheRoomAtOnceAndOnlyOnce) {
    Search();
    RunSeconds(31);
    // This game made its room at 30 seconds, so seven more players fill it to eight, well before
    // the wait would end by itself.
    const auto others = EnterMany(7);
    RunFrames(2);
    EXPECT_THAT(Cache::All(staffed), SizeIs(1));
    // Goes past the moment at which the ten seconds would have run out, which must not staff the
    // room a second time.
    RunSeconds(15);
    EXPECT_THAT(Cache::All(staffed), SizeIs(1));
}

TEST_F(MatchmakingTest, ANewMasterWaitsAfresh) {
    RoomMember master = Enter();
    Search();
    RunSeconds(8);
    master.Close();
    // The wait counts from the master's leaving and not from this game's entry: 9.9 seconds after
    // it nothing has come, and 10.2 seconds after it the room is staffed.
    RunSeconds(9.9);
    EXPECT_THAT(Cache::All(staffed), IsEmpty());
    RunSeconds(0.3);
    EXPECT_THAT(Cache::All(staffed), SizeIs(1));
}

TEST_F(MatchmakingTest, PhasesComeOnlyFromTheMasterAndStayCachedUntilTheNextRoom) {
    RoomMember master = Enter();
    RoomMember member = Enter();
    // Raised before this game joins, so it can reach the handler only through the events that the
    // room keeps for latecomers.
    master.Send(Raise{1, {5.0}});
    Place("[{name: Handler, components: [NetplayMatchEventHandler]}]");
    auto& handler = Get<NetplayMatchEventHandler>("Handler");
    // The probes have to listen before JoinRoom, or they would miss the kept staffing.
    const Probe<Payload> staffings(handler.onStaffed), starts(handler.onStart), completions(handler.onComplete);
    JoinRoom();

    // Three completions that must not count: one from a player who is not the master, one whose
    // time is a float instead of a double, and one without a time. The last two come from the same
    // player and share a line.
    member.Send(Raise{4, {6.0}});
    master.Send(Raise{4, {6.0F}});
    master.Send(Raise{4, {}});
    master.Send(Raise{3, {7.0}});
    master.Send(Raise{200, {}});
    RunFrames();
    EXPECT_THAT(TakeWarnings(), SizeIs(2)) << "one line for each player who breaks the rules";
    EXPECT_EQ(std::tuple(staffings.count(), completions.count()), std::tuple(1, 0));
    EXPECT_THAT(starts.values(), testing::ElementsAre(Payload{7.0}));
    EXPECT_THAT(Cache::All(NetplayCustomEventTypes{200}), IsEmpty());

    // Losing the connection leaves the cache as it was, so the start time can still be read.
    // Joining another room empties it, and Last throws when there is nothing to return.
    service.DropAll();
    RunFrames();
    EXPECT_EQ(PhaseTime(Cache::Last(start)), 7);
    JoinRoom();
    EXPECT_THROW(Cache::Last(start), engine::Error);
}

TEST_F(MatchmakingTest, AClockWaitsForItsEventAndThenRunsOutEvenWithoutTheService) {
    JoinRoom();
    RaisePhase(staffed);
    RunSeconds(3.5);
    // Placed 3.5 seconds after the event, and yet the label shows 00:06, from 10 - 3.5 = 6.5: the
    // clock counts from the time in the event and not from its own creation.
    Place(R"(
      - {name: Waiting, components: [Text, NetplayWaitingForPlayersTimerLabelController]}
      - {name: Match, components: [Text, NetplayMatchTimerLabelController: {duration: 70}]}
      - {name: Flow, components: [ExecutionGroup: {executions: [Match]}]})");
    EXPECT_EQ(Label("Waiting"), "00:06");
    // The match clock stands at its full 70 seconds, since no start has been raised.
    RunSeconds(5);
    EXPECT_EQ(Label("Match"), "01:10");

    RaisePhase(start);
    RunSeconds(4.5);
    EXPECT_EQ(Label("Match"), "01:05");
    service.DropAll();
    const auto& flow = Get<ExecutionSequenceManagement::ExecutionGroup>("Flow");
    // 69.5 seconds after the start the step still runs, and at 70.2 it has ended, though the
    // service went away at 4.5.
    RunSeconds(65);
    EXPECT_TRUE(flow.current);
    RunSeconds(0.7);
    EXPECT_FALSE(flow.current);
    EXPECT_EQ(Label("Match"), "00:00");
}

TEST_F(MatchmakingTest, TheSearchScreenFollowsTheSearchAndEndsWithTheConnection) {
    Place(R"(
      - {name: Search, components: [NetplayMatch: {joinTime: 65, skillLevel: 3}]}
      - {name: Status, components: [Text, NetplaySearchingMatchLabelController, NetplaySearchingPlayersLabelController]}
      - {name: Timer, components: [Text, NetplaySearchingTimerLabelController]}
      - {name: Rooms, components: [Text, NetplayBattlesCountLabelController]}
      - {name: Players, components: [Text, NetplayPlayersInBattlesLabelController]}
      - {name: Region, components: [Text, NetplayCurrentRegionLabelController]}
      - {name: Skill, components: [Text, NetplaySkillLabelController: {match: Search}]}
      - {name: Cancel, components: [Button, NetplayCancelButtonController]}
      - name: Screen
        components: [StackElement: {stackManager: menu-stack, completable: true}, NetplaySearchingScreenController]
      - {name: Flow, components: [ExecutionGroup: {executions: [Screen]}]})");
    RunSeconds(1);
    EXPECT_EQ(Label("Region"), "LOCAL");
    EXPECT_EQ(Label("Skill"), "3");

    Get<NetplayMatch>("Search").GetMatch();
    RunSeconds(9.5);
    EXPECT_EQ(Label("Status"), "SEARCHING FOR A BATTLE");
    EXPECT_EQ(std::tuple(Label("Timer"), Label("Rooms")), std::tuple("0:09", "0"));
    EXPECT_TRUE(Get<engine::Button>("Cancel").interactable);

    // 65.5 seconds into the search, just past the joinTime of 65, this game has made its own room,
    // so the member entering next finds it there.
    RunSeconds(56);
    const RoomMember other = Enter();
    Service<engine::Settings>().SetInt("server-region", 1);
    RunSeconds(2);
    EXPECT_EQ(Label("Status"), "WAITING FOR PILOTS");
    // The timer runs on from the start of the search when the room is found: 9.5 + 56 + 2 = 67.5
    // seconds.
    EXPECT_EQ(Label("Timer"), "1:07");
    EXPECT_EQ(std::tuple(Label("Rooms"), Label("Players"), Label("Region")), std::tuple("1", "2", "EU-DEV"));
    EXPECT_FALSE(Get<engine::Button>("Cancel").interactable);
    EXPECT_TRUE(Get<ExecutionSequenceManagement::StackElement>("Screen").isLoaded());

    // Called on the match itself, as the button can no longer be pressed at this point.
    Get<NetplayMatch>("Search").Cancel();
    RunSeconds(1);
    EXPECT_EQ(Label("Timer"), "0:00");
    EXPECT_FALSE(Get<ExecutionSequenceManagement::StackElement>("Screen").isLoaded());
}

TEST_F(MatchmakingTest, TheChosenRegionIsRememberedAndAStoredOneOutsideTheListCountsAsTheFirst) {
    // Builds a fresh selector on each call, as a new start of the game would, so that a choice can
    // reach it only through the stored setting. The frame lets it read that setting before the
    // test looks.
    const auto regionAtStart = [this] {
        const engine::Ref<engine::Node> selector = Place(R"(
          - components:
              - Dropdown: {options: [searching-for-games, searching-for-players], caption: Caption, list: List, item: Item}
              - NetplayRegionSelector: {dropDown: ., settings: Network Settings, regions: [local, eu-dev]}
            children:
              - {name: Caption, components: [Text]}
              - {name: List, active: false, children: [{name: Item, active: false, components: [Toggle, Text]}]})");
        RunFrames();
        return selector->Find<NetplayRegionSelector>();
    };
    regionAtStart()->Select(1);
    const auto remembered = regionAtStart();
    EXPECT_EQ(std::tuple(remembered->dropDown->value(), remembered->settings->fixedRegion), std::tuple(1, "eu-dev"));

    // The list has two regions, so 2 is the first index past its end and -1 lies before its
    // beginning.
    for (const int stored : {2, -1}) {
        Service<engine::Settings>().SetInt("server-region", stored);
        const auto selector = regionAtStart();
        EXPECT_EQ(std::tuple(selector->dropDown->value(), selector->settings->fixedRegion), std::tuple(0, "local"));
    }
}

}  // namespace
}  // namespace VorunGames::Netplay
