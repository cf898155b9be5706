#include <benchmark/benchmark.h>

#include "app/game.h"

namespace {

/// The first minute of the four-against-four match, when most are alive and firing, at 60 frames a second.
void LocalMatch(benchmark::State& state) {
    constexpr int kSeconds = 60;
    engine::Engine engine(app::GameOptions());
    engine.Start({"main", "local-dogfight"});
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(0);
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (int frame = 0; frame < kSeconds * 60; ++frame) {
            engine.RunFrame(1.0 / 60);
        }
    }
    state.counters["times_real_time"] = {kSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(LocalMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
