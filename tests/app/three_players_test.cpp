/*
 * Plays one online match between a server and three games in processes of their own, and judges it
 * by exit statuses and by signal files in a shared folder. The fixture first lays out content and
 * scripts in that folder. A match then keeps a fixed order: the server tells its address, the
 * games join one after another, the first is stopped, and the other two must end well without it.
 * The tests differ only in the route to the server, which is direct or through proxies.
 */
#include <list>

#include "support/game_test.h"
#include "support/lossy_proxy.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using engine::net::Address;

/// A real server and three games, each a process. What they do and expect is in three_players/player-N.yaml.
/// With AEROVANTA_OTHER_PROGRAMS naming the programs' folder of another build, one for another architecture say,
/// the server and the second player come from there, so that the two builds play together.
class ThreePlayersTest : public testing::Test {
protected:
    // The authored content has to be a real copy, made before the last line, which lays the test's
    // own files over the folder and replaces those of the same name. Through a link, as used for
    // the generated content, that would change the source.
    ThreePlayersTest() {
        constexpr auto kOverlay = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        const fs::path content = Program("playtest").parent_path().parent_path() / "content";
        fs::create_directory(m_folder / "content");
        fs::create_directory_symlink(content / "generated", m_folder / "content/generated");
        fs::copy(content / "authored", m_folder / "content/authored", kOverlay);
        fs::copy(AEROVANTA_THREE_PLAYERS, m_folder / "", kOverlay);
    }

    /// `reach` gives each game the address by which it gets to the server.
    void PlayAMatch(const std::function<Address(const Address& server)>& reach) {
        const Process server({OtherProgram("aerovanta-server"), "--listen", "127.0.0.1:0"}, m_folder / "server.log");
        std::string line;
        ASSERT_TRUE(Eventually([&] { return (line = Output("server")).ends_with('\n'); }));
        line.pop_back();
        const Address address = Address::Parse(line.substr(line.rfind(' ') + 1));

        Process first = StartGame("player-1", reach(address));
        // Each game waits for the signal of the one before, so the order of joining is the same in
        // every run.
        ASSERT_TRUE(Signalled("1-joined")) << Outputs();
        Process second = StartGame("player-2", reach(address), OtherProgram("playtest"));
        ASSERT_TRUE(Signalled("2-joined")) << Outputs();
        Process third = StartGame("player-3", reach(address));
        ASSERT_TRUE(Signalled("1-gathered") && Signalled("1-informed")) << Outputs();

        EXPECT_EQ(first.Stop(), -1) << "it dies without a word to the server\n" << Outputs();
        EXPECT_EQ(second.Wait(), 0) << Outputs();
        EXPECT_EQ(third.Wait(), 0) << Outputs();
    }

private:
    static fs::path Program(const std::string& name) {
        return fs::read_symlink("/proc/self/exe").replace_filename(name);
    }

    static fs::path OtherProgram(const std::string& name) {
        const char* other = std::getenv("AEROVANTA_OTHER_PROGRAMS");
        // An empty variable counts as unset.
        return other != nullptr && *other != 0 ? fs::path(other) / name : Program(name);
    }

    Process StartGame(const std::string& script, const Address& server,
                      const fs::path& program = Program("playtest")) const {
        return {{program, m_folder / (script + ".yaml"), "--content", m_folder / "content", "--server", server.Text()},
                m_folder / (script + ".log")};
    }

    bool Signalled(const std::string& signal) const {
        // A signal is a file, so it is not missed if it comes while another is being waited for.
        return Eventually([&] { return fs::exists(m_folder / signal); });
    }

    std::string Output(const std::string& name) const {
        const fs::path log = m_folder / (name + ".log");
        // A log that does not exist yet reads as empty, so PlayAMatch can poll it and Outputs can
        // be called before all games have started.
        return fs::exists(log) ? engine::ReadFile(log) : "";
    }

    std::string Outputs() const {
        std::string all;
        for (const char* name : {"server", "player-1", "player-2", "player-3"}) {
            all += fmt::format("--- {}\n{}", name, Output(name));
        }
        return all;
    }

    TemporaryFolder m_folder;
};

TEST_F(ThreePlayersTest, AllLearnOfAKillAndTwoFinishTheMatchWithoutItsMaster) {
    PlayAMatch([](const Address& server) { return server; });
}

TEST_F(ThreePlayersTest, AlsoThroughLinksThatLoseAndDelay) {
    // Each game gets a proxy of its own. A list never moves its elements when it grows, and it is
    // declared out here so that the proxies outlive the match.
    std::list<support::LossyProxy> links;
    PlayAMatch([&](const Address& server) { return links.emplace_back(server.port, 0.1, 0.15).address(); });
}

}  // namespace
