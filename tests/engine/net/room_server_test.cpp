/*
 * Starts a real server on a loopback port and drives it over UDP with room members, some linked
 * straight to it and some through a proxy that a test can cut or feed with noise. The fixture
 * gives each test its own server, so actor numbers and places start afresh. Answers come in real
 * time, so the tests poll a condition until it holds or time runs out. Clients that must not share
 * a limit come from different loopback addresses, because places and rooms are counted per
 * address.
 */
#include "engine/net/room_server.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/net/udp_link.h"
#include "support/lossy_proxy.h"
#include "support/process.h"
#include "support/room_member.h"

namespace engine::net {
namespace {

using namespace std::chrono_literals;
using support::LossyProxy;
using support::RoomMember;

// Returns once the server has assigned an actor number, 0 meaning none yet. As each call waits for
// its answer, the order of calls settles the numbers: the first to enter is 1, the next 2. A
// timeout is recorded as a failure, but the member is still returned.
RoomMember Enter(const Address& address, const std::string& version = "1") {
    RoomMember member(std::make_unique<UdpLink>(address), version);
    member.Send(support::JoinOrCreate());
    EXPECT_TRUE(Eventually([&] { return member.actor() != 0; }));
    return member;
}

/// Waits by the wall clock, at most `seconds`.
bool Within(double seconds, const std::function<bool()>& condition) {
    // The condition is asked before the clock, so one that already holds succeeds even when the
    // time left is zero or negative, as it can be for a caller who works out what remains of a
    // deadline.
    for (const double end = WallSeconds() + seconds; !condition();) {
        if (WallSeconds() > end) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

/// A player from one of the loopback addresses, who asks for a room at once.
std::unique_ptr<RoomMember> Seeker(const Address& address, const std::string& from,
                                   const Join& join = support::JoinOrCreate()) {
    auto member = std::make_unique<RoomMember>(std::make_unique<UdpLink>(address, from), "1");
    member->Send(join);
    return member;
}

/// Connections that are asked for and never finished: each host sends its request and is never serviced again.
std::vector<std::unique_ptr<UdpHost>> HalfOpen(const Address& address, const std::string& from, int count) {
    std::vector<std::unique_ptr<UdpHost>> hosts;
    struct Deaf final : UdpHost::Handler {
        void OnMessage(PeerId /*peer*/, ByteSpan /*message*/) override {}
        void OnDisconnected(PeerId /*peer*/) override {}
    } deaf;
    for (int i = 0; i < count; ++i) {
        hosts.push_back(UdpHost::Open(1, from));
        hosts.back()->Connect(address);
        // Connect only queues the request in ENet; this one call sends it. The server's reply is
        // never read, so the handshake stays unfinished until the server gives it up.
        hosts.back()->Service(deaf, 0ms);
    }
    return hosts;
}

class RoomServerTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free one, so the address has to be read back from the server
    // and must stay declared after it.
    std::unique_ptr<RoomServer> server = RoomServer::Start({"127.0.0.1", 0});
    Address address = server->address();
};

TEST_F(RoomServerTest, AKilledClientLeavesItsRoomButAStalledOneStays) {
    LossyProxy proxy(address.port, 0, 0);
    // Numbers follow the order of entry: stalled is 1, killed 2 and watcher 3. Only killed goes
    // through the proxy, so the cut silences it alone; stalled is merely not pumped during the
    // waits.
    RoomMember stalled = Enter(address);
    RoomMember killed = Enter(proxy.address());
    RoomMember watcher = Enter(address);
    proxy.Cut();

    EXPECT_TRUE(Eventually([&] { return !watcher.Heard<ActorLeft>().empty(); }));
    EXPECT_TRUE(Eventually([&] { return killed.Pump().state() == RoomClient::State::Closed; }));
    EXPECT_EQ(watcher.Pump().room().value().actors, (std::set<Actor>{1, 3}));
    EXPECT_EQ(stalled.actor(), 1);
}

TEST_F(RoomServerTest, ALossyLinkKeepsCallsInOrderStreamsFlowingAndTheTimeShared) {
    const LossyProxy proxy(address.port, 0.1, 0.15);
    RoomMember near = Enter(address);
    RoomMember far = Enter(proxy.address());
    constexpr int kCount = 100;
    for (int i = 0; i < kCount; ++i) {
        far.Pump().Send(Call{20001, "Count", {i}});
        far.Send(Stream{{{20001, {i}}}});
        std::this_thread::sleep_for(25ms);
    }
    ASSERT_TRUE(Eventually([&] { return near.Calls().size() == kCount; }));
    for (int i = 0; const auto& call : near.Calls()) {
        EXPECT_EQ(call.arguments, Payload{i++});
    }
    // Streams may be lost, unlike calls: more than 70 of the 100 must come through, and fewer than
    // 100 shows that the link did drop some and that they were not sent again.
    EXPECT_GT(near.Streams().size(), kCount * 0.7);
    EXPECT_LT(near.Streams().size(), kCount);
    EXPECT_TRUE(Eventually([&] { return std::abs(far.Pump().time() - near.Pump().time()) < 0.03; }));
}

TEST_F(RoomServerTest, HostileTrafficLeavesAnotherRoomAlone) {
    RoomMember speaker = Enter(address);
    RoomMember listener = Enter(address);

    const LossyProxy noise(address.port, 0, 0);
    std::mt19937 chance(3);
    for (int i = 0; i < 2000; ++i) {
        Bytes datagram(i % 100 == 0 ? 20'000 : chance() % 200);
        std::ranges::generate(datagram, [&] { return static_cast<std::uint8_t>(chance()); });
        noise.Inject(datagram.data(), datagram.size());
    }
    UdpLink flooder(address);
    EXPECT_TRUE(Eventually([&] {
        for (int i = 0; i < 100; ++i) {
            flooder.Send(Bytes(kMaxNoticeBytes, 0xFF), Delivery::Reliable);
        }
        return flooder.closed();
    }));

    speaker.Send(Raise{1});
    EXPECT_TRUE(Eventually([&] { return listener.Events().size() == 1; }));
    EXPECT_TRUE(listener.Heard<ActorLeft>().empty());
}

// ENet itself counts the connections under way, and those that are made, against their address.
TEST_F(RoomServerTest, OneAddressTakesOnlyItsOwnPlacesAndAHandshakeHoldsOneBriefly) {
    const double opened = WallSeconds();
    const auto halfOpen = HalfOpen(address, "127.0.0.2", 64);
    std::this_thread::sleep_for(100ms);
    const auto newcomer = Seeker(address, "127.0.0.3");
    const auto neighbour = Seeker(address, "127.0.0.2");
    EXPECT_TRUE(Within(1, [&] { return newcomer->actor() != 0; }));
    // Until the unfinished handshakes are let go.
    EXPECT_FALSE(Within(opened + 1.5 - WallSeconds(), [&] { return neighbour->actor() != 0; }))
        << "its address has no place left";
    const auto later = Seeker(address, "127.0.0.2");
    EXPECT_TRUE(Within(4, [&] { return later->actor() != 0; })) << "the unfinished ones are let go";

    std::vector<std::unique_ptr<RoomMember>> household;
    for (int i = 0; i < 9; ++i) {
        household.push_back(Seeker(address, "127.0.0.4"));
    }
    const auto seated = [&] {
        return std::ranges::count_if(household, [](auto& member) { return member->actor() != 0; });
    };
    EXPECT_TRUE(Within(2, [&] { return seated() == 8; }));
    // Eight of the nine get in. Within returns false only when its time is up, so the ninth is
    // watched for a full second before it counts as shut out.
    EXPECT_FALSE(Within(1, [&] { return seated() == 9; }));
}

TEST_F(RoomServerTest, AnAddressMakesTwoRoomsAtMost) {
    // The rooms made here do not satisfy this filter, so nobody can join an earlier one and each
    // request needs a new room.
    Join alone = support::JoinOrCreate();
    alone.filter = "C0 = 1";
    std::vector<std::unique_ptr<RoomMember>> makers;
    for (int i = 0; i < 3; ++i) {
        makers.push_back(Seeker(address, "127.0.0.5", alone));
        // Either answer ends the wait, and the next maker asks only after it, so it is the third
        // request that meets the limit.
        ASSERT_TRUE(
            Within(2, [&] { return makers.back()->actor() != 0 || !makers.back()->Heard<JoinFailed>().empty(); }));
    }
    EXPECT_EQ(makers[1]->actor(), 1) << "a room of its own";
    EXPECT_EQ(makers[2]->Heard<JoinFailed>().size(), 1U);
    const auto other = Seeker(address, "127.0.0.6", alone);
    EXPECT_TRUE(Within(2, [&] { return other->actor() == 1; }));
}

// Two players who flood a room, each just within its rate, do not get a third dropped.
TEST_F(RoomServerTest, TwoFloodersWithinTheirRatesLeaveTheirVictimInTheRoom) {
    RoomMember victim = Enter(address);
    std::vector<std::unique_ptr<RoomMember>> flooders;
    for (const char* from : {"127.0.0.7", "127.0.0.8"}) {
        flooders.push_back(Seeker(address, from));
        ASSERT_TRUE(Within(2, [&] { return flooders.back()->actor() != 0; }));
    }
    const Call heavy{20001, "Flood", {std::string(1000, 'x')}};
    // Each at 120 kB a second, just under the rate at which one would be cut off.
    constexpr double kBytesPerSecond = 120 * 1024;
    const double start = WallSeconds();
    // `sent` counts the bytes of one flooder and chases what is due by now: after half a second
    // 61,440 bytes, or 60 calls taken as 1024 bytes each. A late wake-up is made good in the next
    // round instead of lowering the rate.
    for (double sent = 0; WallSeconds() - start < 3; std::this_thread::sleep_for(5ms)) {
        for (; sent < (WallSeconds() - start) * kBytesPerSecond; sent += 1024) {
            for (auto& flooder : flooders) {
                flooder->Pump().Send(heavy);
            }
        }
        victim.Pump();
    }
    victim.Send(Call{10001, "Still", {}});
    EXPECT_TRUE(Within(
        5, [&] { return !flooders.front()->Calls().empty() && flooders.front()->Calls().back().name == "Still"; }));
    EXPECT_EQ(victim.Pump().state(), RoomClient::State::Connected);
    EXPECT_EQ(flooders.front()->Pump().state(), RoomClient::State::Connected);
}

// A member that is slow to take what is sent to it falls behind two who flood the room: what they send is refused
// rather than heaped up for it, which would get it dropped.
TEST_F(RoomServerTest, AMemberWhoFallsBehindTwoFloodersKeepsItsPlace) {
    // Speaks the protocol by hand on a bare host, since the test has to decide when it reads. It
    // handles its own host's callbacks, which sets `joined` and `dropped` while Service runs.
    struct Slow final : UdpHost::Handler {
        std::unique_ptr<UdpHost> host = UdpHost::Open(1, "127.0.0.9");
        PeerId server = 0;
        bool joined = false;
        bool dropped = false;
        void OnConnected(PeerId /*peer*/) override {
            host->Send(server, Encode(Hello{"1"}), Delivery::Reliable);
            host->Send(server, Encode(support::JoinOrCreate()), Delivery::Reliable);
        }
        void OnMessage(PeerId /*peer*/, ByteSpan message) override {
            joined = joined || std::holds_alternative<Joined>(DecodeNotice(message).value());
        }
        void OnDisconnected(PeerId /*peer*/) override { dropped = true; }
    } slow;
    // The peer has to be stored before the first Service, because OnConnected sends to it.
    slow.server = slow.host->Connect(address).value();
    ASSERT_TRUE(Within(2, [&] {
        slow.host->Service(slow, 1ms);
        return slow.joined;
    }));
    std::vector<std::unique_ptr<RoomMember>> flooders;
    for (const char* from : {"127.0.0.7", "127.0.0.8"}) {
        flooders.push_back(Seeker(address, from));
        ASSERT_TRUE(Within(2, [&] { return flooders.back()->actor() != 0; }));
    }
    const Call heavy{20001, "Flood", {std::string(1000, 'x')}};
    constexpr double kBytesPerSecond = 120 * 1024;
    const double start = WallSeconds();
    double servicedAt = start;
    for (double sent = 0; WallSeconds() - start < 4; std::this_thread::sleep_for(5ms)) {
        for (; sent < (WallSeconds() - start) * kBytesPerSecond; sent += 1024) {
            for (auto& flooder : flooders) {
                flooder->Pump().Send(heavy);
            }
        }
        // It reads, and so acknowledges, once a second.
        if (WallSeconds() - servicedAt > 1) {
            servicedAt = WallSeconds();
            slow.host->Service(slow, 0ms);
        }
    }
    // This flag can only tell of a drop seen by the last Service, which may be about a second old,
    // so the room's own list of three actors is asked as well.
    EXPECT_FALSE(slow.dropped);
    EXPECT_EQ(flooders.front()->Pump().room().value().actors.size(), 3U);
}

TEST_F(RoomServerTest, AClientGivesUpOnAServerThatStopsOrIsNotThere) {
    EXPECT_EQ(RoomServer::Start(address), nullptr) << "the port is taken";
    RoomMember member = Enter(address);
    LossyProxy nobody(address.port, 1, 0);
    RoomMember seeker(std::make_unique<UdpLink>(nobody.address()), "1");
    // Destroying the server is the stop. The member had a room by then and the seeker had none,
    // yet both must end up Closed.
    server.reset();

    EXPECT_TRUE(Eventually([&] { return member.Pump().state() == RoomClient::State::Closed; }));
    EXPECT_FALSE(member.room());
    EXPECT_TRUE(Eventually([&] { return seeker.Pump().state() == RoomClient::State::Closed; }));
}

}  // namespace
}  // namespace engine::net
