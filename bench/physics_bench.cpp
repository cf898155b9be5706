/*
 * Times two physics workloads over the same height-map ground: whole frames with eight moving
 * bodies, and single ray casts of a given length. Each benchmark builds its own engine and scene
 * before the timed loop, so set-up is not measured. The frame benchmark also counts the
 * allocations made while its loop runs.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace {

using namespace engine;

void AddGround() {
    const Ref<Node> ground = Node::Create("Ground");
    // The node stays inactive while it is built, so that the collider has its height map by the
    // time it comes alive.
    ground->SetActive(false);
    ground->Add<HeightFieldCollider>()->heightMap = Service<Content>().Load<HeightMap>("vietnam-height-map");
    ground->SetActive(true);
}

/// Eight fast bodies below the highest peak, each with a hit box and a trigger. One frame is one step.
void PhysicsStep(benchmark::State& state) {
    const Engine engine({});
    AddGround();
    std::vector<Ref<Rigidbody>> bodies;
    for (int i = 0; i < 8; ++i) {
        const Ref<Node> jet = Node::Create("Jet");
        jet->SetActive(false);
        jet->SetPosition({200 * i, 560, 0});
        bodies.push_back(jet->Add<Rigidbody>());
        bodies.back()->useGravity = false;
        bodies.back()->interpolation = Interpolation::interpolate;
        jet->Add<SphereCollider>();
        Node::Create("Hit Box", jet)->Add<BoxCollider>();
        Node::Create("Zone", jet)->Add<SphereCollider>()->isTrigger = true;
        jet->SetActive(true);
    }
    // One frame runs before the count is taken, which keeps the cost of the first frame out of
    // both figures.
    World::Current().RunFrame(0.1);
    const std::int64_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        for (const Ref<Rigidbody>& body : bodies) {
            // Reverses every 100 frames: frames 0 to 99 of each 200 go forwards at 300, frames 100
            // to 199 backwards. The bodies so stay near their start however long the benchmark
            // runs.
            body->velocity = kForward * (Clock::Frame() % 200 < 100 ? 300.0F : -300.0F);
        }
        World::Current().RunFrame(Clock::kStep);
    }
    // The sum over the whole loop, not an average for one step.
    state.counters["allocations"] = static_cast<double>(AllocationCount() - allocationsBefore);
}

/// A level ray of that many metres, just under the highest peak, so that it walks every cell.
void RayOverGround(benchmark::State& state) {
    const Engine engine({});
    AddGround();
    const float height = Service<Content>().Load<HeightMap>("vietnam-height-map")->maxHeight() - 1;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Service<Physics>().CastRay({0, height, 0}, {1, 0, 2},
                                                            static_cast<float>(state.range(0)), LayerMask::All()));
    }
}

BENCHMARK(PhysicsStep)->MinTime(0.2);
BENCHMARK(RayOverGround)->Arg(15)->Arg(10'000)->MinTime(0.2);

}  // namespace
