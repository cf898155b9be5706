#include "support/game_test.h"
#include "support/process.h"

namespace {

/// A game that hangs for a while, and its server, which must not take it for gone.
TEST(Stall, AnOnlineMatchOnARealServerOutlastsAStallOfTwoSeconds) {
    const TemporaryFolder folder;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Process server({programs / "aerovanta-server", "--listen", "127.0.0.1:0"}, folder / "server.log");
    std::string line;
    ASSERT_TRUE(Eventually([&] { return (line = engine::ReadFile(folder / "server.log")).ends_with('\n'); }));
    line.pop_back();
    Process game({programs / "playtest", AEROVANTA_PLAYTHROUGHS "/online-stall.yaml", "--server",
                  line.substr(line.rfind(' ') + 1)},
                 folder / "game.log");
    EXPECT_EQ(game.Wait(), 0) << engine::ReadFile(folder / "game.log");
}

}  // namespace
