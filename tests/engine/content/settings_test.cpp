/*
 * Checks how Settings treats files that are huge, damaged, linked, unreadable or have no place to
 * be. A test writes a file in its own temporary folder, builds a Settings on it, which reads it,
 * and compares the warnings and the files left behind; values set later reach the disk when the
 * EndOfFrame stage is run. Taking the warnings empties the list, so each check sees those since
 * the last. The tests on permissions do their work in a child process without root's rights and
 * pass back a single yes or no.
 */
#include "engine/content/settings.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "support/game_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Contents(const fs::path& file) {
    // A file that cannot be opened gives an empty text.
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class SettingsTest : public GameTest {
protected:
    void Write(const std::string& text) const { std::ofstream(m_file) << text; }

    /// What a user without root's rights sees, for whom a file's mode and a folder's are not mere advice. Runs in a
    /// process of its own, and tells whether every check held there.
    static bool AsAnotherUser(const std::function<bool()>& checks) {
        constexpr uid_t kNobody = 65534;
        const pid_t child = fork();
        if (child == 0) {
            // The group is given up first, because after setuid the process would no longer have
            // the right to change it.
            const bool dropped = geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
            // Leaves without running destructors, so the child does not delete the temporary
            // folder the parent still uses. A failed expectation in the child would not reach the
            // parent, which is why the checks return a bool.
            _exit(dropped && checks() ? 0 : 1);
        }
        // A value of -1 does not read as a normal exit, so a wait that fails counts as a failed
        // check.
        int status = -1;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    TemporaryFolder m_folder;
    // Built from m_folder, which therefore has to be declared before it.
    fs::path m_file = m_folder / "settings.json";
};

TEST_F(SettingsTest, AHugeFileIsKeptAsDamagedWithoutBeingRead) {
    Write("{}");
    // Only the length grows, to 64 GiB; a file system with sparse files stores no data for it.
    fs::resize_file(m_file, std::uintmax_t{64} << 30U);
    Settings settings(m_file);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("larger than a settings file")));
    EXPECT_EQ(fs::file_size(m_file.string() + ".damaged"), std::uintmax_t{64} << 30U);
    // With the huge file out of the way, the original name can be written and read again.
    settings.SetInt("count", 1);
    settings.Run(Stage::EndOfFrame);
    EXPECT_EQ(Settings(m_file).GetInt("count"), 1);
}

TEST_F(SettingsTest, SuccessorsLeftByKilledRunsAreClearedAndThoseOfLiveOnesKept) {
    // The number in the name is a process id. Process 1 is running, `x` is no number, and the
    // third belongs to another settings file, so these stay. 99999999 is above the highest id
    // Linux gives out, so its owner cannot be alive.
    const std::vector<fs::path> kept = {m_folder / "settings.json.1.new", m_folder / "settings.json.x.new",
                                        m_folder / "other.json.99999999.new"};
    for (const fs::path& file : kept) {
        std::ofstream(file) << "{}";
    }
    std::ofstream(m_folder / "settings.json.99999999.new") << "{}";
    const Settings settings(m_file);
    EXPECT_FALSE(fs::exists(m_folder / "settings.json.99999999.new"));
    for (const fs::path& file : kept) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
}

TEST_F(SettingsTest, EachDamagedFileIsKeptBesideTheEarlierOnes) {
    // A text cut short, valid JSON that is not an object, and a byte that is not UTF-8.
    for (const char* damage : {R"({"a": )", R"([1, 2])", "\xff"}) {
        Write(damage);
        EXPECT_FALSE(Settings(m_file).Has("a"));
    }
    EXPECT_EQ(Contents(m_file.string() + ".damaged"), R"({"a": )");
    // The first copy has no number, and the count goes on from 2, so no earlier copy is
    // overwritten.
    EXPECT_EQ(Contents(m_file.string() + ".damaged.2"), "[1, 2]");
    EXPECT_EQ(Contents(m_file.string() + ".damaged.3"), "\xff");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("now"), HasSubstr("now"), HasSubstr("now")));
}

TEST_F(SettingsTest, AValueOfAnotherKindDropsOnlyItsOwnKey) {
    Write(R"({"count": 3, "ratio": 1.5, "on": true, "none": null, "list": [1], "text": "7", "big": 1e12})");
    const Settings settings(m_file);
    EXPECT_EQ(settings.GetInt("count"), 3);
    EXPECT_EQ(settings.GetString("text"), "7");
    // 1.5 is not whole and 1e12 does not fit a 32-bit integer; the others are neither number nor
    // text.
    for (const char* key : {"ratio", "on", "none", "list", "big"}) {
        EXPECT_FALSE(settings.Has(key)) << key;
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("5 of its settings hold neither a whole number nor a text, and "
                                                      "are dropped: ratio, on, none, list, big")));
    EXPECT_FALSE(fs::exists(m_file.string() + ".damaged"));
}

TEST_F(SettingsTest, ALinkIsWrittenThroughAndKept) {
    fs::create_directories(m_folder / "real");
    std::ofstream(m_folder / "real/settings.json") << R"({"count": 1})";
    // The link is relative, so it is resolved from the folder it lies in, not from the working
    // directory.
    fs::create_symlink("real/settings.json", m_file);
    Settings settings(m_file);
    EXPECT_EQ(settings.GetInt("count"), 1);
    settings.SetInt("count", 2);
    settings.Run(Stage::EndOfFrame);
    // Renaming a new file onto the link's own path would have replaced the link with a plain file.
    EXPECT_TRUE(fs::is_symlink(m_file));
    EXPECT_EQ(Contents(m_folder / "real/settings.json"), "{\"count\":2}\n");
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAloneAndNothingStored) {
    Write(R"({"count": 1})");
    fs::permissions(m_file, fs::perms::none);
    // The folder is open to everyone, so the file could be moved or replaced; that it stays is the
    // decision of Settings.
    fs::permissions(m_folder / "", fs::perms::all);
    EXPECT_TRUE(AsAnotherUser([&] {
        Settings settings(m_file);
        settings.SetInt("count", 2);
        settings.Run(Stage::EndOfFrame);
        const std::vector<std::string> warnings = TakeWarnings();
        return !settings.Has("other") && warnings.size() == 1 &&
               warnings[0].find("cannot be read, so it is left as it is") != std::string::npos;
    }));
    EXPECT_EQ(Contents(m_file), R"({"count": 1})");
    EXPECT_FALSE(fs::exists(m_file.string() + ".damaged"));
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeMovedAsideIsSaidToStay) {
    Write(R"({"count": )");
    // Others may read the folder but not write to it, so the damaged file cannot be renamed there.
    fs::permissions(m_folder / "", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(AsAnotherUser([&] {
        Settings settings(m_file);
        settings.SetInt("count", 2);
        settings.Run(Stage::EndOfFrame);
        const std::vector<std::string> warnings = TakeWarnings();
        // There must be one warning, and it must not claim that the file has moved.
        return warnings.size() == 1 && warnings[0].find("left as it is") != std::string::npos &&
               warnings[0].find("is now") == std::string::npos;
    }));
    EXPECT_EQ(Contents(m_file), R"({"count": )");
}

TEST_F(SettingsTest, WithoutAHomeNothingIsStored) {
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        // Copied into a string, because the pointer from getenv may not outlast the changes below.
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = keep("HOME");
    const std::optional<std::string> config = keep("XDG_CONFIG_HOME");
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    const fs::path file = Settings::UserFile();
    setenv("HOME", "/home/pilot", 1);
    const fs::path fromHome = Settings::UserFile();
    // The environment is put back before the checks, and a variable that was not set is removed
    // again, so later tests in this process find it as it was.
    for (const auto& [name, value] : {std::pair{"HOME", home}, std::pair{"XDG_CONFIG_HOME", config}}) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    EXPECT_TRUE(file.empty());
    EXPECT_EQ(fromHome, "/home/pilot/.config/aerovanta/settings.json");
    // One warning for the two calls: it comes from the call without a home.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("will not outlast this run")));
}

}  // namespace
}  // namespace engine
