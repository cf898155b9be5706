#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/prelude.h"
#include "engine/scene/world.h"

namespace {

class Ticking final : public engine::Component {
    void OnFrame() override { ++m_frames; }

    int m_frames = 0;
};

class WithoutHooks final : public engine::Component {};

/// One frame of a world with that many components, each on a node of its own.
template <class T>
void Frame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Node::Create("")->Add<T>();
    }
    world.RunFrame(0);
    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        world.RunFrame(1.0 / 60);
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["per_component"] = {static_cast<double>(state.range(0)),
                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK(Frame<Ticking>)->Arg(10'000)->Arg(100'000)->MinTime(0.2);
BENCHMARK(Frame<WithoutHooks>)->Arg(1)->Arg(100'000)->MinTime(0.2);

}  // namespace
