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

RoomMember Enter(const Address& address, const std::string& version = "1") {
    RoomMember member(std::make_unique<UdpLink>(address), version);
    member.Send(support::JoinOrCreate());
    EXPECT_TRUE(Eventually([&] { return member.actor() != 0; }));
    return member;
}

class RoomServerTest : public testing::Test {
protected:
    std::unique_ptr<RoomServer> server = RoomServer::Start({"127.0.0.1", 0});
    Address address = server->address();
};

TEST_F(RoomServerTest, AKilledClientLeavesItsRoomButAStalledOneStays) {
    LossyProxy proxy(address.port, 0, 0);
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

TEST_F(RoomServerTest, AClientGivesUpOnAServerThatStopsOrIsNotThere) {
    EXPECT_EQ(RoomServer::Start(address), nullptr) << "the port is taken";
    RoomMember member = Enter(address);
    LossyProxy nobody(address.port, 1, 0);
    RoomMember seeker(std::make_unique<UdpLink>(nobody.address()), "1");
    server.reset();

    EXPECT_TRUE(Eventually([&] { return member.Pump().state() == RoomClient::State::Closed; }));
    EXPECT_FALSE(member.room());
    EXPECT_TRUE(Eventually([&] { return seeker.Pump().state() == RoomClient::State::Closed; }));
}

}  // namespace
}  // namespace engine::net
