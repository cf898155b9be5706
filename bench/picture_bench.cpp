#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/game.h"
#include "engine/device/display.h"
#include "engine/render/quality.h"
#include "engine/ui/ui.h"

namespace {

/// Whole frames of the scene `devices` at 1280x720, with HDR and shadows, at that render scale in per cent.
/// The aim at 50 is 60 frames a second on a software rasteriser with 8 cores, in at most 150 draw calls.
void Picture(benchmark::State& state) {
    constexpr int kWarmUpFrames = 90;
    engine::Engine game(app::GameOptions());
    const auto& display =
        game.world().Install<engine::Display>(engine::WindowOptions{.mode = engine::WindowOptions::Mode::Offscreen});
    game.Start({"devices"});

    auto& quality = engine::Service<engine::Quality>();
    quality.renderScale = static_cast<float>(state.range(0)) / 100;
    quality.textureLimit = 1;
    game.RunFrame(0);
    game.world().sceneHolder().FindInChildren<engine::Button>()->click.Invoke();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        game.RunFrame(1.0 / 60);
    }

    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        game.RunFrame(1.0 / 60);
    }
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - allocationsBefore),
                                     benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = display.drawCalls();
    state.counters["frames"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(Picture)->Arg(50)->Arg(75)->Iterations(120)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
