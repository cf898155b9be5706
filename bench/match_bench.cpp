#include <algorithm>

#include <benchmark/benchmark.h>

#include "aircraft/controls/automation_controller.h"
#include "allocations.h"
#include "app/game.h"
#include "engine/scene/node.h"
#include "match/results/score_processor.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFrames = 30 * 60;

/// The first half minute of a bot match with its HUD, undrawn. A computer pilot flies the player's aircraft.
void BotMatchUndrawnFrame(benchmark::State& state) {
    engine::Engine game(app::GameOptions());
    game.Start({"main", "Bot Match Game Mode"});
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrame(kFrame);
    }
    engine::Node::FindByTag("Player")->Find<VorunGames::Controls::AutomationController>()->Enable();

    std::vector<std::int64_t> allocations;
    allocations.reserve(kFrames);
    for ([[maybe_unused]] const auto iteration : state) {
        const std::int64_t before = AllocationCount();
        game.RunFrame(kFrame);
        allocations.push_back(AllocationCount() - before);
    }
    std::ranges::sort(allocations);
    state.counters["median_allocations"] = static_cast<double>(allocations[allocations.size() / 2]);
    state.counters["hits"] = static_cast<double>(VorunGames::DamageModel::ScoreProcessor::damage.size());
    state.counters["game_seconds"] = {kFrame, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(BotMatchUndrawnFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace
