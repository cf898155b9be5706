/*
 * Compares the engine's portable float functions with the C library's. Unary and Binary take the
 * function as a template argument, fill their argument lists before timing starts, and then run
 * through the whole list in each iteration. The registrations at the end put the two versions of a
 * function next to each other with equal ranges.
 */
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/portable_math.h"

namespace {

/// 1024 arguments spread over [low, high], the range the game passes, visited in turn.
std::vector<float> Arguments(float low, float high) {
    // The fixed seed gives both functions of a pair the same arguments, and the same ones again on
    // the next run, so that their times can be compared.
    std::mt19937 generator(17);
    std::uniform_real_distribution<float> spread(low, high);
    std::vector<float> arguments(1024);
    for (float& argument : arguments) {
        argument = spread(generator);
    }
    return arguments;
}

/// Low and High in tenths.
template <float (*Function)(float), int Low, int High>
void Unary(benchmark::State& state) {
    // For example, -15 and 15 become the range from -1.5 to 1.5, which stops just short of the
    // poles of the tangent at about 1.571 either way.
    const std::vector<float> arguments = Arguments(Low * 0.1F, High * 0.1F);
    for ([[maybe_unused]] auto iteration : state) {
        for (const float argument : arguments) {
            // Without this the compiler could drop the call, since nothing else uses its result.
            benchmark::DoNotOptimize(Function(argument));
        }
    }
    // Counts calls rather than passes: each iteration adds 1024 items, so the reported rate is per
    // call.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}

template <float (*Function)(float, float)>
void Binary(benchmark::State& state) {
    const std::vector<float> ys = Arguments(-100, 100);
    const std::vector<float> xs = Arguments(-100, 100);
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            benchmark::DoNotOptimize(Function(ys[i], xs[i]));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

// The C library's float functions, for comparison.
float LibraryTan(float x) {
    // A plain function to pass as the template argument, since the standard one is overloaded.
    return std::tan(x);
}
float LibraryAsin(float x) {
    return std::asin(x);
}
float LibraryAcos(float x) {
    return std::acos(x);
}
float LibraryAtan(float x) {
    return std::atan(x);
}
float LibraryAtan2(float y, float x) {
    return std::atan2(y, x);
}
float LibraryExpm1(float x) {
    return std::expm1(x);
}

// Each pair runs ours, then the C library's, over the same arguments.
BENCHMARK_TEMPLATE(Unary, engine::Tan, -15, 15);
BENCHMARK_TEMPLATE(Unary, LibraryTan, -15, 15);
// Here -10 and 10 mean -1 to 1, the whole domain of the arcsine and arccosine.
BENCHMARK_TEMPLATE(Unary, engine::Asin, -10, 10);
BENCHMARK_TEMPLATE(Unary, LibraryAsin, -10, 10);
BENCHMARK_TEMPLATE(Unary, engine::Acos, -10, 10);
BENCHMARK_TEMPLATE(Unary, LibraryAcos, -10, 10);
BENCHMARK_TEMPLATE(Unary, engine::Atan, -100, 100);
BENCHMARK_TEMPLATE(Unary, LibraryAtan, -100, 100);
BENCHMARK_TEMPLATE(Unary, engine::Expm1, -50, 50);
BENCHMARK_TEMPLATE(Unary, LibraryExpm1, -50, 50);
BENCHMARK_TEMPLATE(Binary, engine::Atan2);
BENCHMARK_TEMPLATE(Binary, LibraryAtan2);

}  // namespace
