/*
 * Runs the built programs as separate processes and judges them from outside, by exit status,
 * printed output and the colour of screen pixels. Each test has its own temporary folder, which
 * takes the settings, the captured output and, where a scene is needed, a changed copy of the
 * content. Tests that need a window first start a private X server, whose display name then goes
 * into the environment of the commands run after it. That server keeps its screen in a file in the
 * same folder, so the effect of a click sent by xdotool can be read back as a pixel.
 */
#include <fstream>
#include <regex>

#include <arpa/inet.h>

#include "support/game_test.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using testing::HasSubstr;
using testing::MatchesRegex;

/// Red all over, with a button in the bottom right corner that paints itself green.
constexpr const char* kClickScene = R"(
nodes:
  - template: ui-canvas
    children:
      - {name: Back, components: [Picture: {color: "#ff0000"}]}
      - name: Corner
        components:
          - RectTransform: {pin: [1, 0], size: 200}
          - Button: {click: [{on: Mark, set: active, to: true}]}
        children: [{name: Mark, active: false, components: [Picture: {color: "#00ff00"}]}]
)";

/// Runs the built programs as a user would.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    // Programs are looked for beside the running test binary, so the working directory does not
    // matter.
    static std::string Program(const std::string& name) {
        return fs::read_symlink("/proc/self/exe").parent_path() / name;
    }

    /// With no display, no sound and no settings but the test's own.
    std::vector<std::string> Isolated(std::vector<std::string> command) const {
        // With env in front, a command may itself begin with NAME=value pairs, which env takes as
        // further settings. That is how a test brings back SDL_VIDEODRIVER after it is unset here.
        // DISPLAY stays empty until StartDisplay has run.
        command.insert(command.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u",
                                         "SDL_VIDEODRIVER", "DISPLAY=" + m_display, "SDL_AUDIODRIVER=dummy",
                                         "XDG_CONFIG_HOME=" + (m_folder / "config").string()});
        return command;
    }

    Outcome Run(const std::vector<std::string>& command) const {
        // Wait comes before the file is read, so the output is complete.
        const int status = Process(Isolated(command), m_folder / "output").Wait();
        return {status, ReadFile(m_folder / "output")};
    }

    void StartDisplay() {
        // With -displayfd the server picks a free display number itself and writes it to its
        // output, so tests can run side by side. -fbdir makes it keep the screen in the file that
        // Pixel reads, and -noreset keeps it from resetting when its last client leaves, as each
        // xdotool does.
        m_server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten",
                                                  "tcp", "-noreset", "-fbdir", m_folder / ""},
                         m_folder / "server");
        ASSERT_TRUE(Eventually([&] {
            const std::string output = ReadFile(m_folder / "server");
            std::smatch number;
            // The number counts only with its newline, so a half-written "1" of "12" is not taken
            // for a display. Without a match the name stays empty and the wait goes on.
            m_display = std::regex_search(output, number, std::regex("(^|\n)([0-9]+)\n")) ? ":" + number.str(2) : "";
            return !m_display.empty();
        }));
    }

    /// As 0xRRGGBB, from the file in which the X server keeps its screen.
    std::uint32_t Pixel(int x, int y) const {
        std::ifstream screen(m_folder / "Xvfb_screen0", std::ios::binary);
        const auto word = [&](std::size_t offset) {
            std::uint32_t value = 0;
            screen.seekg(static_cast<std::streamoff>(offset)).read(reinterpret_cast<char*>(&value), sizeof value);
            return value;
        };
        // The file is an XWD dump: a header of big-endian words, a colour table with 12 bytes an
        // entry, then the rows. The words used are the header's size at 0, the bytes in a row at
        // 48 and the number of colours at 76. With 3200 bytes a row, pixel (780, 580) lies 580 *
        // 3200 + 780 * 4 = 1859120 bytes into the rows.
        const std::size_t pixels = ntohl(word(0)) + 12 * ntohl(word(76));
        return word(pixels + y * ntohl(word(48)) + x * 4) & 0xFFFFFFU;
    }

    /// The game's content, but starting with that scene.
    fs::path ContentStartingWith(const std::string& scene) const {
        const fs::path content = m_folder / "content";
        // Existing files are not overwritten but make the copy throw, so this works once per test.
        fs::copy(engine::DefaultContentFolder(), content, fs::copy_options::recursive);
        const fs::path project = content / "authored/project.yaml";
        // The dot stops at the end of the line, so only the value of firstScene changes. The text
        // is read in full before the same file is opened for writing, which empties it.
        const std::string text =
            std::regex_replace(ReadFile(project), std::regex("firstScene:.*"), "firstScene: under-test");
        std::ofstream(project) << text;
        std::ofstream(content / "authored/scenes/under-test.yaml") << scene;
        return content;
    }

    TemporaryFolder m_folder;
    std::string m_display;
    // Declared after the folder and so destroyed before it, as the server's files lie in there.
    std::optional<Process> m_server;
};

TEST_F(ProgramsTest, TheGameSaysInOneLineWhyItCannotStart) {
    const Outcome withoutDisplay = Run({"SDL_VIDEODRIVER=x11", Program("aerovanta")});
    EXPECT_EQ(withoutDisplay.status, 1);
    // MatchesRegex must match the whole output, so a second line would fail the test.
    EXPECT_THAT(withoutDisplay.output, MatchesRegex("There is no display[^\n]*\n"));

    const Outcome withoutGraphics = Run({"SDL_VIDEODRIVER=dummy", Program("aerovanta")});
    EXPECT_EQ(withoutGraphics.status, 1);
    EXPECT_THAT(withoutGraphics.output, MatchesRegex("[^\n]*OpenGL ES 3.0[^\n]*\n"));

    for (const std::string size : {"1280", "0x720", "1280x720x2"}) {
        EXPECT_THAT(Run({Program("aerovanta"), "--size", size}).output, HasSubstr("is not a size"));
    }
    EXPECT_THAT(Run({Program("aerovanta"), "--version"}).output, MatchesRegex("Aerovanta [0-9.]+\n"));
}

TEST_F(ProgramsTest, TheWindowCanBeResizedAndClicked) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game(Isolated({Program("aerovanta"), "--size", "400x300", "--content", ContentStartingWith(kClickScene)}),
                 m_folder / "game");
    ASSERT_TRUE(Eventually([&] { return Pixel(400, 300) == 0xFF0000; })) << ReadFile(m_folder / "game");
    // The small window covers the middle of the 800x600 screen but not its corner, which is still
    // black.
    EXPECT_EQ(Pixel(780, 580), 0U);

    // The window passes through a size of 1x1, with a pause for the game to notice, before it
    // fills the screen from the origin. From then on window and screen coordinates are the same.
    Run({"xdotool", "search", "--name", "Aerovanta", "windowsize", "1", "1", "sleep", "0.2", "windowmove", "0", "0",
         "windowsize", "800", "600"});
    ASSERT_TRUE(Eventually([&] { return Pixel(780, 580) == 0xFF0000; }));

    Run({"xdotool", "mousemove", "780", "580", "sleep", "0.2", "click", "1"});
    EXPECT_TRUE(Eventually([&] { return Pixel(780, 580) == 0x00FF00; }));
    // The top right is still red, so the green belongs to the corner button alone.
    EXPECT_EQ(Pixel(780, 20), 0xFF0000U);
    // The game is stopped before its output is read, so the check for silence covers its shutdown
    // too.
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(ReadFile(m_folder / "game"), "");
}

// With no window manager to make it so, a full screen window is still made as large as the screen, and drawn whole.
TEST_F(ProgramsTest, AFullScreenIsDrawnAtTheWindowsRealSize) {
    ASSERT_NO_FATAL_FAILURE(StartDisplay());
    Process game(Isolated({Program("aerovanta"), "--fullscreen", "--size", "400x300", "--content",
                           ContentStartingWith(kClickScene)}),
                 m_folder / "game");
    // Red in two opposite corners shows that the picture fills the whole screen and not just the
    // 400x300 asked for.
    ASSERT_TRUE(Eventually([&] { return Pixel(20, 20) == 0xFF0000 && Pixel(780, 580) == 0xFF0000; }))
        << ReadFile(m_folder / "game");
    Run({"xdotool", "mousemove", "780", "580", "sleep", "0.2", "click", "1"});
    EXPECT_TRUE(Eventually([&] { return Pixel(780, 580) == 0x00FF00; }));
    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(ProgramsTest, APlaythroughEndsTheSameWhetherOrNotItIsDrawn) {
    // Both runs write the same report file, so the hash is taken out of it before the lambda
    // returns.
    const auto stateHash = [&](std::vector<std::string> options) {
        options.insert(options.begin(), {Program("playtest"), fs::path(AEROVANTA_PLAYTHROUGHS) / "devices.yaml",
                                         "--size", "640x360", "--report", m_folder / "report.json"});
        const Outcome outcome = Run(options);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return engine::ParseJson(ReadFile(m_folder / "report.json"), "report")["state_hash"].AsText();
    };
    EXPECT_EQ(stateHash({}), stateHash({"--render", "--shots", m_folder / "shots"}));
    EXPECT_TRUE(exists(m_folder / "shots/devices.png"));
}

}  // namespace
