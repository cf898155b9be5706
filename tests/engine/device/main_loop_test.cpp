/*
 * Drives a real main loop over an offscreen window and watches what it does to the clock, the
 * input and the application service. Each test calls Open first, then pushes SDL events or changes
 * a service, and lets Turn act on them. Frames are counted by the difference in Clock::Frame, so a
 * turn that runs no frame shows up as zero.
 */
#include "engine/device/main_loop.h"

#include <fstream>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "support/game_test.h"
#include "support/process.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MainLoopTest : public GameTest {
protected:
    void Open(const char* audioDriver = "dummy") {
        // Override priority is needed to win over an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        m_loop.emplace(game().world(), WindowOptions{"", 200, 100, WindowOptions::Mode::Offscreen});
        m_loop->Turn();
    }

    /// Returns how many frames that turn ran.
    std::int64_t TurnAfter(SDL_Event event) {
        const std::int64_t before = Clock::Frame();
        SDL_PushEvent(&event);
        m_loop->Turn();
        return Clock::Frame() - before;
    }

    // The cast is needed because SDL stores the event in a Uint8, and braces refuse to narrow. The
    // window id stays zero.
    static SDL_Event WindowEvent(SDL_WindowEventID what) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    }

    std::optional<MainLoop> m_loop;
};

TEST_F(MainLoopTest, PausesWithoutTheFocusUnlessToldToRunInTheBackground) {
    Open();
    EXPECT_EQ(TurnAfter(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), 0);
    // An event that does not bring the focus back must not wake the game.
    EXPECT_EQ(TurnAfter(WindowEvent(SDL_WINDOWEVENT_EXPOSED)), 0);
    EXPECT_EQ(TurnAfter(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), 1);
    Service<Application>().runInBackground = true;
    EXPECT_EQ(TurnAfter(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), 1);
    TurnAfter({.type = SDL_QUIT});
    EXPECT_TRUE(Service<Application>().quitting());
}

TEST_F(MainLoopTest, HoldsTheGameToItsTargetFrameRate) {
    Open();
    Service<Application>().targetFrameRate = 10;
    const double before = Clock::PreciseNow();
    for (int turn = 0; turn < 5; ++turn) {
        m_loop->Turn();
    }
    // A slow machine only adds to this.
    EXPECT_GT(Clock::PreciseNow() - before, 0.2);
}

TEST_F(MainLoopTest, AGamepadMayComeAndGoWhileTheGameRuns) {
    Open();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    m_loop->Turn();
    // SDL finds only opened joysticks by instance id, so a non-null result shows that the loop
    // opened the pad during its turn.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    m_loop->Turn();
    // SDL counts a stick pushed up as negative, the engine as positive, so the axis minimum reads
    // as 1.
    EXPECT_FLOAT_EQ(Service<Input>().value(Control::LeftStickY), 1);
    EXPECT_EQ(Service<Input>().value(Control::RightShoulder), 1);

    SDL_JoystickDetachVirtual(index);
    m_loop->Turn();
    EXPECT_EQ(Service<Input>().value(Control::LeftStickY), 0);
    EXPECT_EQ(Service<Input>().value(Control::RightShoulder), 0);
}

TEST_F(MainLoopTest, WithoutASoundCardItWarnsOnceAndRuns) {
    Open("none-such");
    EXPECT_EQ(TurnAfter({.type = SDL_USEREVENT}), 1);
    // Two turns have run by now, one of them in Open, yet there is a single warning.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no sound card")));
}

TEST_F(MainLoopTest, OnlyWebAddressesAreOpenedAndNoShellReadsThem) {
    const TemporaryFolder folder;
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " << folder / "opened"
                                       << "\n";
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, since setenv may invalidate what getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (folder / "").c_str(), 1);

    Open();
    const std::string url = "https://example.com/a b;$(false)'";
    Service<Application>().OpenUrl("/etc/passwd");
    Service<Application>().OpenUrl(url);
    setenv("PATH", path.c_str(), 1);
    // The script runs in its own process, so its output has to be waited for.
    EXPECT_TRUE(Eventually([&] { return exists(folder / "opened") && ReadFile(folder / "opened") == url + "\n"; }));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("/etc/passwd")));
}

}  // namespace
}  // namespace engine
