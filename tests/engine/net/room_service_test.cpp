/*
 * Checks the rules of rooms without a network or real time: members are connected to the service
 * within the process, the clock is a variable that the test moves, and warnings gather in a list.
 * A request is answered by the next Pump, so nothing here has to wait. Members count from 1 in
 * order of entry, and the tests use those numbers to tell who is master and who owns a view.
 */
#include <gmock/gmock.h>

#include "engine/net/direct_service.h"
#include "support/room_member.h"

namespace engine::net {
namespace {

using support::JoinOrCreate;
using support::RoomMember;
using testing::ElementsAre;
using testing::HasSubstr;

class RoomServiceTest : public testing::Test {
protected:
    RoomMember Enter(const Join& join = JoinOrCreate(), const std::string& version = "1") {
        RoomMember member(service.Connect(), version);
        member.Send(join);
        member.Pump();
        return member;
    }

    // The service's callbacks refer to the clock and the warnings, so both are declared before it:
    // members are destroyed in reverse order, and the service goes first.
    double now = 100;
    std::vector<std::string> warnings;
    DirectService service{[this] { return now; }, [this](const std::string& text) { warnings.push_back(text); }};
};

TEST_F(RoomServiceTest, ARandomJoinNeedsAnOpenRoomThatFits) {
    RoomMember first = Enter(JoinOrCreate(2));
    const Join fitting{"lobby", "C0 = 0", 2};
    // The first three each miss the open room by one thing, its lobby, its property or its size;
    // the fourth has a filter that is no proper comparison.
    for (const Join& join :
         {Join{"other", "C0 = 0", 2}, Join{"lobby", "C0 = 1", 2}, Join{"lobby", "C0 = 0", 8}, Join{"lobby", "1=1=1"}}) {
        EXPECT_EQ(Enter(join).Heard<JoinFailed>().size(), 1U);
    }
    EXPECT_EQ(Enter(fitting, "another version").actor(), 0);

    RoomMember second = Enter(fitting);
    EXPECT_EQ(second.actor(), 2);
    EXPECT_EQ(second.room()->properties.at(0).name, "C0");
    EXPECT_EQ(Enter(fitting).actor(), 0) << "full";

    second.Send(CloseRoom{});
    second.Close();
    EXPECT_EQ(Enter(fitting).actor(), 2) << "only the master closes";
    first.Send(CloseRoom{});
    EXPECT_FALSE(first.Pump().room()->open);
    EXPECT_EQ(Enter(fitting).actor(), 0);
    EXPECT_TRUE(Enter(JoinOrCreate(kMaxRoomSize + 1)).Heard<JoinFailed>().at(0).creating);
}

TEST_F(RoomServiceTest, JoinersGetTheLowestFreeNumberAndTheLowestLeftBecomesMaster) {
    RoomMember first = Enter();
    RoomMember second = Enter();
    RoomMember third = Enter();
    first.Close();
    EXPECT_EQ(third.Pump().room()->master, 2);

    RoomMember fourth = Enter();
    // The newcomer fills the gap at 1 but does not become master: the lowest number counts only
    // when a master leaves.
    EXPECT_EQ(fourth.actor(), 1);
    EXPECT_EQ(fourth.room()->master, 2);
    EXPECT_THAT(third.Pump().room()->actors, ElementsAre(1, 2, 3));

    fourth.Send(JoinOrCreate());
    now += 1;
    EXPECT_EQ(fourth.Pump().status().rooms, 1);
    EXPECT_EQ(fourth.status().players, 3);
    EXPECT_EQ(fourth.time(), now);
}

TEST_F(RoomServiceTest, EventsReachAllAndLateJoinersButCallsOnlyThePresentOthers) {
    RoomMember master = Enter();
    RoomMember member = Enter();
    RoomMember leaver = Enter();
    RoomMember elsewhere = Enter(JoinOrCreate(4));
    master.Send(Raise{1, {1.5}});
    leaver.Send(Raise{9});
    now = 101;
    member.Send(Raise{2});
    member.Send(Call{10001, "Hit", {3}});
    // Leaving takes the leaver's event 9 out of what late joiners get, so they find two events,
    // while those present had heard all three.
    leaver.Close();

    EXPECT_EQ(master.Events().size(), 3U);
    EXPECT_EQ(master.Calls().at(0).sender, 2);
    EXPECT_TRUE(member.Calls().empty());
    EXPECT_TRUE(elsewhere.Events().empty() && elsewhere.Calls().empty());

    RoomMember late = Enter();
    const auto events = late.Events();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(std::tie(events[0].code, events[0].sender, events[0].fromMaster), std::tuple(1, 1, true));
    EXPECT_EQ(std::tie(events[1].code, events[1].fromMaster, events[1].time), std::tuple(2, false, 101));
    EXPECT_TRUE(late.Calls().empty());
}

TEST_F(RoomServiceTest, OnlyAViewsOwnerStreamsItAndTheRoomsViewsGoWithTheMaster) {
    RoomMember master = Enter();
    RoomMember member = Enter();
    RoomMember watcher = Enter();
    const Stream roomView{{{15001}}};
    master.Send(roomView);
    member.Send(Stream{{{20001}}});
    EXPECT_EQ(watcher.Streams().size(), 2U);

    member.Send(roomView);
    // One foreign view spoils the whole message: 20001 belongs to member 2, but 10001 belongs to
    // member 1, so the watcher gets neither.
    member.Send(Stream{{{20001}, {10001}}});
    EXPECT_EQ(watcher.Streams().size(), 2U);
    EXPECT_EQ(warnings.size(), 1U) << "the second is counted";

    master.Close();
    member.Send(roomView);
    EXPECT_EQ(watcher.Streams().size(), 3U);
}

TEST_F(RoomServiceTest, AFloodEndsOnlyItsSenderAndFillsNeitherCacheNorLog) {
    RoomMember master = Enter();
    RoomMember hostile = Enter();
    for (int i = 0; i < 100; ++i) {
        hostile.Send(Raise{7, {std::string(1000, 'x')}});
    }
    EXPECT_LT(master.Events().size(), 10U);
    master.Send(Raise{1});
    EXPECT_EQ(master.Events().back().code, 1);

    // As busy as a master can be, for a minute.
    for (int i = 0; i < 30'000; ++i, now += 0.002) {
        master.Send(Call{20001, "HitRPC", {1, 2, 3.0F, Vec3{}, Vec3{}, Vec3{}}});
    }
    for (int i = 0; i < 10'000; ++i) {
        hostile.Send(Ping{});
    }
    EXPECT_EQ(hostile.Pump().state(), RoomClient::State::Closed);
    EXPECT_THAT(master.Pump().room().value().actors, ElementsAre(1));
    EXPECT_LT(warnings.size(), 5U);
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("floods")));
}

}  // namespace
}  // namespace engine::net
