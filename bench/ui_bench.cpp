/*
 * Measures three costs of the user interface on one busy screen: a whole frame, a raycast at a
 * fixed point, and the building of the overlay's triangles. Each benchmark hands its work to
 * OnTheGallery, which starts the game, warms it up, times the work and reports the average
 * allocations per call.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/game.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;

/// Times `work` on a screen that has every widget.
template <class Work>
void OnTheGallery(benchmark::State& state, const Work& work) {
    Engine game(app::GameOptions());
    game.Start({"ui-gallery"});
    for (int frame = 0; frame < 10; ++frame) {
        game.RunFrame(1.0 / 60);
    }
    // One call outside the count, so that storage which the work sets up on first use is not
    // charged to the loop.
    work(game);
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] const auto iteration : state) {
        work(game);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void UiUndrawnFrame(benchmark::State& state) {
    OnTheGallery(state, [](Engine& game) { game.RunFrame(1.0 / 60); });
}
BENCHMARK(UiUndrawnFrame)->Unit(benchmark::kMicrosecond);

void UiRaycast(benchmark::State& state) {
    OnTheGallery(state, [](Engine& /*game*/) { benchmark::DoNotOptimize(Service<UiSystem>().Raycast({1100, 70})); });
}
BENCHMARK(UiRaycast)->Unit(benchmark::kMicrosecond);

void UiTriangles(benchmark::State& state) {
    TriangleBatch batch;
    OnTheGallery(state, [&](Engine& /*game*/) {
        // Emptied on each call, so the batch holds a single overlay and the draw calls reported
        // below are those of the last one.
        batch.Clear();
        Service<UiSystem>().DrawOverlay(batch);
    });
    state.counters["drawCalls"] = static_cast<double>(batch.runs().size());
}
BENCHMARK(UiTriangles)->Unit(benchmark::kMicrosecond);

}  // namespace
