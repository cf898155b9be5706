#include <benchmark/benchmark.h>

#include "aircraft/damage/damageable.h"
#include "app/game.h"
#include "engine/content/content.h"
#include "foundation/registry/registry.h"

namespace {

using VorunGames::DamageModel::Hit;

constexpr int kSeeds = 20;
constexpr int kSeconds = 300;

/// Counts how the aircraft of one fight are lost.
class Losses final : public engine::Object {
public:
    int shotDown = 0;
    int toTheGround = 0;
    int rammed = 0;

    Losses() {
        engine::Service<engine::Content>()
            .Load<VorunGames::Registry::Registry>("vehicles")
            ->onAdd.AddListener(engine::Bind(this, &Losses::OnAdd));
    }

private:
    void OnAdd(const engine::Ref<engine::Node>& aircraft) {
        m_aircraft.push_back(aircraft->Find<VorunGames::DamageModel::Damageable>());
        m_aircraft.back()->onDestruction().AddListener(engine::Bind(this, &Losses::OnDestruction));
    }

    void OnDestruction(const Hit& hit) {
        constexpr float kHighestGround = 700;
        const auto lost =
            std::find_if(m_aircraft.begin(), m_aircraft.end(), [](auto& one) { return one->IsDestructed(); });
        const bool low = (*lost)->node().position().y < kHighestGround;
        ++(hit.dealer != hit.receiver ? shotDown : (low ? toTheGround : rammed));
        m_aircraft.erase(lost);
    }

    std::vector<engine::Ref<VorunGames::DamageModel::Damageable>> m_aircraft;
};

/// Twenty fights of eight computer pilots, without rendering: how fast they run and how they go.
void Dogfight(benchmark::State& state) {
    std::vector<int> shotDown;
    double secondsOfFullFight = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine::EngineOptions options = app::GameOptions();
        options.seed = shotDown.size() + 1;
        engine::Engine game(options);
        Losses losses;
        game.Start({"main", "dogfight"});
        game.RunFrame(0);
        state.ResumeTiming();
        for (int frame = 0; frame < kSeconds * 60; ++frame) {
            game.RunFrame(1.0 / 60);
            secondsOfFullFight += losses.shotDown + losses.toTheGround + losses.rammed == 0 ? 1.0 / 60 : 0;
        }
        shotDown.push_back(losses.shotDown);
        state.counters["shot_down"].value += losses.shotDown;
        state.counters["to_the_ground"].value += losses.toTheGround;
        state.counters["rammed"].value += losses.rammed;
    }
    std::sort(shotDown.begin(), shotDown.end());
    state.counters["median_shot_down"] = shotDown[shotDown.size() / 2];
    state.counters["seconds_to_first_loss"] = {secondsOfFullFight, benchmark::Counter::kAvgIterations};
    state.counters["times_real_time"] = {kSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(Dogfight)->Iterations(kSeeds)->Unit(benchmark::kMillisecond);

}  // namespace
