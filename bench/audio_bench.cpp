#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/game.h"
#include "engine/audio/audio_queue.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"

namespace {

/// One frame with that many looping sources in the game's mixer, with somebody listening or not.
void Sound(benchmark::State& state) {
    engine::Engine game(app::GameOptions());
    auto& content = engine::Service<engine::Content>();
    for (int i = 0; i < state.range(0); ++i) {
        auto& source = *engine::Node::Create("")->Add<engine::AudioSource>();
        source.clip = content.Load<engine::AudioClip>("jet-nozzle");
        source.mixer = content.Load<engine::AudioMixer>("game-mixer");
        source.group = "World";
        source.loop = true;
        source.Play();
    }
    if (state.range(1) != 0) {
        engine::Service<engine::AudioSystem>().SetOutput(std::make_shared<engine::AudioQueue>());
    }
    game.RunFrame(1.0 / 30);
    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        game.RunFrame(1.0 / 60);
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - allocationsBefore);
}

BENCHMARK(Sound)->ArgNames({"sources", "heard"})->ArgsProduct({{1, 32}, {0, 1}})->MinTime(0.2);

}  // namespace
