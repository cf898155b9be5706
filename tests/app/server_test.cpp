/*
 * Starts the server program, learns its address from the line it prints, joins it from this
 * process and checks that stopping it also closes the member's connection.
 */
#include "engine/net/udp_link.h"
#include "support/game_test.h"
#include "support/process.h"
#include "support/room_member.h"

namespace {

using State = support::RoomMember::State;

TEST(Server, SaysWhereItListensServesThereAndStopsOnASignal) {
    const TemporaryFolder folder;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("aerovanta-server");
    Process server({program, "--listen", "127.0.0.1:0"}, folder / "output");
    std::string line;
    // Port 0 lets the system choose, so the real port is known only from this line, and the
    // newline shows that it is complete.
    ASSERT_TRUE(Eventually([&] { return (line = engine::ReadFile(folder / "output")).ends_with('\n'); }));
    line.pop_back();
    ASSERT_THAT(line, testing::StartsWith("listening on 127.0.0.1:"));
    const std::string address = line.substr(line.rfind(' ') + 1);

    support::RoomMember member(std::make_unique<engine::net::UdpLink>(engine::net::Address::Parse(address)), "1");
    EXPECT_TRUE(Eventually([&] { return member.Pump().state() == State::Connected; }));
    // The first server still runs here and holds the port.
    EXPECT_EQ(Process({program, "--listen", address}, folder / "second").Wait(), 1) << "the port is taken";

    EXPECT_EQ(server.Stop(), 0);
    EXPECT_TRUE(Eventually([&] { return member.Pump().state() == State::Closed; }));
}

}  // namespace
