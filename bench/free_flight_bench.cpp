#include <chrono>

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/game.h"
#include "engine/device/display.h"
#include "engine/input/input.h"

namespace {

/// Whole frames of a free flight at 1280x720 and the default settings, in a steady turn.
/// The aim is 60 frames a second on a software rasteriser with 8 cores, and the slowest in a hundred under 33 ms.
void FreeFlight(benchmark::State& state) {
    constexpr int kWarmUpFrames = 180;
    engine::Engine game(app::GameOptions());
    const auto& display =
        game.world().Install<engine::Display>(engine::WindowOptions{.mode = engine::WindowOptions::Mode::Offscreen});
    game.Start({"main", "Free Flight Game Mode"});
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        game.RunFrame(1.0 / 60);
    }
    engine::Service<engine::Input>().Press(0, {640, 360});
    engine::Service<engine::Input>().Move(0, {760, 360});

    std::vector<double> milliseconds;
    milliseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        const auto began = std::chrono::steady_clock::now();
        game.RunFrame(1.0 / 60);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw_calls"] = display.drawCalls();
    state.counters["frames"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(FreeFlight)->Iterations(600)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
