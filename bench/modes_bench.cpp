#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/device/display.h"
#include "engine/device/main_loop.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "engine/ui/group.h"
#include "game_driving.h"

namespace {

using bench::Click;
using bench::Covered;
using bench::FindActive;
using bench::IsLoaded;
using bench::Loading;

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr int kMeasuredFrames = 600;
constexpr int kHangarWarmUpFrames = 60;
/// Timed pass by pass after the measured frames, since the timing waits for the rasteriser after every pass.
constexpr int kPassFrames = 120;
/// Long enough for the player to be given the controls, the camera to settle behind the jet and the first effects to be
/// on screen. A finger that lands before the controls are given steers nothing.
constexpr double kFlyingWarmUpSeconds = 3;
/// A finger's way in pixels, as in a player's drag.
constexpr float kTurnFrom = 512;
constexpr float kTurnWidth = 256;
constexpr float kTurnHeight = 360;
constexpr int kTurnFrames = 12;
/// An online mode waits a dozen seconds of game time for other pilots, which take longer on the wall while frames are
/// slow.
constexpr double kLongestWayToTheAir = 90;

double SecondsSince(Clock::time_point moment) {
    return std::chrono::duration<double>(Clock::now() - moment).count();
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the rasteriser's threads leave to this one: the game, and the drawing that is not shared out.
double MainThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// An online mode's jets fly under its search screen, a dimmed backdrop and a panel, until the match starts and the
/// screen fades out. A player sees the mode without it.
bool SearchScreenUp(engine::World& world) {
    const engine::Ref<engine::Node> search = FindActive(world.sceneHolder(), "Search");
    const engine::Ref<engine::Group> group = search ? search->Find<engine::Group>() : nullptr;
    return group && group->alpha > 0;
}

/// The player's aircraft is in the air, from where it gathers speed, and nothing more is on its way in. The jets of the
/// local matches lose their tag as they come alive, and keep only the name.
bool PlayerFlies(engine::World& world) {
    engine::Ref<engine::Node> player = engine::Node::FindByTag("Player");
    player = player ? player : FindActive(world.sceneHolder(), "Player");
    return player && player->activeInHierarchy() && player->Find<engine::Rigidbody>() && !Loading() &&
           !SearchScreenUp(world);
}

const engine::WindowOptions kWindow{.mode = engine::WindowOptions::Mode::Offscreen};

bool HangarReady(engine::World& world) {
    return IsLoaded("hangar") && FindActive(world.sceneHolder(), "Battle Button") && !Loading();
}

/// The game as launched, offscreen at 1280x720 with the default settings, up to the frame that shows the hangar
/// ready for a tap. Its frames are of an even length, so that what follows is the same in every run.
struct Launch {
    engine::Engine game{app::GameOptions()};
    engine::Display& display = game.world().Install<engine::Display>(kWindow);

    Launch() {
        game.Start();
        while (!HangarReady(game.world())) {
            game.RunFrame(kFrame);
        }
    }
};

/// From the launch to the turn of the program's own loop, with its sound card and input devices, that shows the hangar
/// ready, which its fade-in may still darken. Meant to run first in its process, so that the window
/// system and the GL driver are loaded cold, as for a player.
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Clock::time_point began = Clock::now();
        engine::Engine game(app::GameOptions());
        engine::MainLoop loop(game.world(), kWindow);
        game.Start();
        while (!HangarReady(game.world())) {
            loop.Turn();
        }
        // The loop may leave the last picture to finish during the next turn.
        engine::Service<engine::Display>().Settle();
        state.counters["hangar_s"] = SecondsSince(began);
    }
}
BENCHMARK(StartUp)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Adds a counter `pass_NAME` for each pass of the picture, in CPU milliseconds a frame over all threads.
void MeasurePasses(benchmark::State& state, Launch& launch) {
    engine::gl::PassClock& clock = launch.display.passClock();
    clock.Clear();
    clock.on = true;
    for (int frame = 0; frame < kPassFrames; ++frame) {
        launch.game.RunFrame(kFrame);
    }
    clock.on = false;
    for (const auto& [pass, milliseconds] : clock.milliseconds()) {
        state.counters["pass_" + pass] = milliseconds / kPassFrames;
    }
}

/// The frames from the tap on the battle button until the player has flown a while, sorted by whether the player saw
/// the air during them. The picture that a frame draws stays on screen while the next one is made, so a frame counts
/// as seen when the air showed through the curtain at the end of the frame before.
class WayToTheAir {
public:
    WayToTheAir(engine::Engine& game, std::string mode) : m_game(game), m_mode(std::move(mode)) {}

    void RunFrame() {
        const Clock::time_point began = Clock::now();
        m_game.RunFrame(kFrame);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        double& longest = m_curtainOpen ? m_longestSeen : m_longestCovered;
        longest = std::max(longest, milliseconds);
        if (m_loaded == Clock::time_point() && IsLoaded(m_mode)) {
            m_loaded = began;
        }
        m_curtainOpen = m_curtainOpen || (m_loaded != Clock::time_point() && !Covered(m_game.world().sceneHolder()));
    }

    bool loaded() const { return m_loaded != Clock::time_point(); }
    bool curtainOpen() const { return m_curtainOpen; }
    Clock::time_point loadedAt() const { return m_loaded; }
    double longestSeen() const { return m_longestSeen; }
    double longestCovered() const { return m_longestCovered; }

private:
    engine::Engine& m_game;
    std::string m_mode;
    Clock::time_point m_loaded;
    bool m_curtainOpen = false;
    double m_longestSeen = 0;
    double m_longestCovered = 0;
};

/// The CPU column is the time of all the process's threads, the rasteriser's too, and `main_ms` that of the thread
/// that runs the frames. A frame's picture is finished during the next frame, so each measured frame waits for one
/// picture: the first for the one before the measurement, and the last one's is left out.
///
/// Flies the mode of that hangar button from the battle button on, or stays in the hangar; then measures whole frames.
///
/// Of the way there: `curtain_s` from the tap to the frame in which the mode's scenes come in, which is mostly the
/// fade to black, and `air_s` from then to the end of the first frame that shows the player's aircraft in the air. An
/// online mode's `air_s` includes its wait for other pilots. `stall_ms` is the longest frame that the player saw
/// the air through, from the curtain's opening on the mode's scenes until the end of the first flight and turn ahead of
/// the measured frames; `covered_ms` the longest one from the tap until then, behind the curtain, whose loads the
/// player only waits for. `upload_mb` is what the pictures sent to the graphics card weigh, from the hangar to the
/// last measured frame.
void Mode(benchmark::State& state, const std::string& mode) {
    Launch launch;
    engine::Engine& game = launch.game;
    const std::int64_t uploadedBefore = launch.display.uploadedBytes();
    if (mode == "hangar") {
        for (int frame = 0; frame < kHangarWarmUpFrames; ++frame) {
            game.RunFrame(kFrame);
        }
    } else {
        if (!Click(game, mode)) {
            state.SkipWithError("The hangar has no button for this mode.");
            return;
        }
        game.RunFrame(kFrame);
        Click(game, "Battle Button");
        const Clock::time_point tapped = Clock::now();
        WayToTheAir way(game, mode);
        while (!PlayerFlies(game.world())) {
            way.RunFrame();
            if (SecondsSince(tapped) > kLongestWayToTheAir) {
                state.SkipWithError("The player's aircraft never took to the air.");
                return;
            }
        }
        state.counters["curtain_s"] = std::chrono::duration<double>(way.loadedAt() - tapped).count();
        state.counters["air_s"] = SecondsSince(way.loadedAt());
        for (long frame = std::lround(kFlyingWarmUpSeconds / kFrame); frame > 0; --frame) {
            way.RunFrame();
        }
        // A steady turn, as a player's finger would hold it.
        auto& input = engine::Service<engine::Input>();
        input.Press(0, {kTurnFrom, kTurnHeight});
        way.RunFrame();
        for (int frame = 1; frame <= kTurnFrames; ++frame) {
            input.Move(0, {kTurnFrom + kTurnWidth * frame / kTurnFrames, kTurnHeight});
            way.RunFrame();
        }
        if (!way.curtainOpen()) {
            state.SkipWithError("The curtain never opened on the air.");
            return;
        }
        state.counters["stall_ms"] = way.longestSeen();
        state.counters["covered_ms"] = way.longestCovered();
    }

    std::vector<double> milliseconds;
    milliseconds.reserve(kMeasuredFrames);
    int mostDrawCalls = 0;
    const double mainThreadBefore = MainThreadMilliseconds();
    for ([[maybe_unused]] auto iteration : state) {
        const Clock::time_point began = Clock::now();
        game.RunFrame(kFrame);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        mostDrawCalls = std::max(mostDrawCalls, launch.display.drawCalls());
    }
    std::ranges::sort(milliseconds);
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["main_ms"] = {MainThreadMilliseconds() - mainThreadBefore, benchmark::Counter::kAvgIterations};
    state.counters["rss_mb"] = ResidentMegabytes();
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    state.counters["upload_mb"] =
        static_cast<double>(launch.display.uploadedBytes() - uploadedBefore) / (1024.0 * 1024.0);
    MeasurePasses(state, launch);
}

void Measured(benchmark::internal::Benchmark* bench) {
    bench->Iterations(kMeasuredFrames)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The hangar by its scene's name, and each mode by that of its button in the hangar, which is also its scene's.
BENCHMARK_CAPTURE(Mode, Hangar, std::string("hangar"))->Apply(Measured);
BENCHMARK_CAPTURE(Mode, FreeFlight, std::string("Free Flight Game Mode"))->Apply(Measured);
BENCHMARK_CAPTURE(Mode, BotMatch, std::string("Bot Match Game Mode"))->Apply(Measured);
BENCHMARK_CAPTURE(Mode, TimedMatch, std::string("Timed Match Game Mode"))->Apply(Measured);
BENCHMARK_CAPTURE(Mode, Deathmatch, std::string("Deathmatch Game Mode"))->Apply(Measured);
BENCHMARK_CAPTURE(Mode, TeamFight, std::string("Team Fight Game Mode"))->Apply(Measured);
BENCHMARK_CAPTURE(Mode, Tutorial, std::string("gameplay-tutorial"))->Apply(Measured);

}  // namespace
