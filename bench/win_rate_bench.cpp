#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "aircraft/controls/automation_controller.h"
#include "app/game.h"
#include "engine/content/settings.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"
#include "foundation/events/abstract_reaction.h"
#include "game_driving.h"
#include "local/match/match.h"
#include "local/reflexes/reflex.h"

// How often a new player wins each mode in each jet, with a computer pilot in the player's seat that reacts as slowly
// as someone in a first hour does, and what becomes of a player who never touches the screen. The seeds are none that
// the playthroughs use, so that tuning cannot fit them. Tune over other seeds, and keep these for the figures:
//
//   taskset -c 0-7 build/bin/benchmarks --benchmark_filter=WinRate
//   AEROVANTA_WIN_RATE_SEED=5001 build/bin/benchmarks --benchmark_filter=WinRate/BotMatchF4
//
// `won`, `lost` and `timed_out` count matches; `idle_won` counts the idle player's wins in the first few seeds.

namespace {

using bench::Click;
using bench::FindActive;
using bench::IsLoaded;
using bench::Loading;

constexpr double kFrame = 1.0 / 60;
constexpr std::uint64_t kFirstSeed = 7001;
constexpr int kSeeds = 48;
constexpr int kIdleSeeds = 8;
/// The longest match and the ways in and out, in game seconds.
constexpr double kLongestRun = 420;

/// A new player taps for a target, holds the gun and flares later than the content's computer pilots do. The player's
/// aiming is the game's own, as it is for every player who taps the sky.
constexpr float kNewPlayerSlowness = 2;

/// The first of the seeds played: `AEROVANTA_WIN_RATE_SEED` when set to a number, else the reported ones.
std::uint64_t FirstSeed() {
    const char* text = std::getenv("AEROVANTA_WIN_RATE_SEED");
    if (text == nullptr || *text == '\0') {
        return kFirstSeed;
    }
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    return *end == '\0' ? seed : kFirstSeed;
}

enum class Outcome { Won, TimedOut, Lost, Unfinished };

/// Some graphic of that node is on the screen and not faded out, as a player would see it.
bool Shows(engine::World& world, std::string_view name) {
    const engine::Ref<engine::Node> node = FindActive(world.sceneHolder(), name);
    if (!node) {
        return false;
    }
    return std::ranges::any_of(node->FindAllInChildren<engine::Graphic>(), [](const engine::Ref<engine::Graphic>& g) {
        const std::optional<engine::Placement> placement = engine::PlacementOf(g->node());
        return g->enabled() && placement && placement->IsInView(0) &&
               placement->tint.a * g->color.a * g->opacity >= 0.1F;
    });
}

/// Runs frames until `done` holds or the run is too long; false when it never held.
template <class Condition>
bool RunUntil(engine::Engine& game, double& clock, Condition done) {
    while (!done()) {
        if (clock > kLongestRun) {
            return false;
        }
        game.RunFrame(kFrame);
        clock += kFrame;
    }
    return true;
}

void Slow(float& reactionMin, float& reactionMax) {
    reactionMin *= kNewPlayerSlowness;
    reactionMax *= kNewPlayerSlowness;
}

/// The library jet's own computer pilot, woken and slowed. The hub switched it off when it gave the player control.
void SeatLibraryPilot(engine::Node& jet) {
    for (const auto& reaction : jet.FindAllInChildren<VorunGames::Utils::AbstractReaction>()) {
        Slow(reaction->reactionMin, reaction->reactionMax);
    }
    jet.Find<VorunGames::Controls::AutomationController>()->Enable();
}

/// The local jet's reflexes, which the player's rig switches off, on and slowed.
void SeatLocalPilot(engine::Node& jet) {
    for (const auto& reflex : jet.FindAll<Reflex>()) {
        Slow(reflex->reactionMin, reflex->reactionMax);
        reflex->SetEnabled(true);
    }
}

engine::Ref<engine::Node> PlayerJet(engine::World& world, bool local) {
    // The local jets lose their tag as they come alive, and keep only the name.
    return local ? FindActive(world.sceneHolder(), "Player") : engine::Node::FindByTag("Player");
}

Outcome BotMatchOutcome(engine::World& world) {
    if (Shows(world, "Victory Banner")) {
        return Outcome::Won;
    }
    if (Shows(world, "Defeat Banner")) {
        return Outcome::Lost;
    }
    return Shows(world, "End Banner") ? Outcome::TimedOut : Outcome::Unfinished;
}

Outcome TimedMatchOutcome() {
    if (Match::winner) {
        return Outcome::Won;
    }
    return Match::battleLength >= Match::endTime - Match::startTime ? Outcome::TimedOut : Outcome::Lost;
}

/// One match from the hangar's battle button to its end, in a fresh game.
Outcome PlayMatch(const std::string& mode, const std::string& jet, std::uint64_t seed, bool idle) {
    engine::EngineOptions options = app::GameOptions();
    options.seed = seed;
    engine::Engine game(options);
    engine::World& world = game.world();
    game.Start();
    double clock = 0;
    const bool inHangar = RunUntil(game, clock, [&] {
        return IsLoaded("hangar") && FindActive(world.sceneHolder(), "Battle Button") && !Loading();
    });
    if (!inHangar) {
        return Outcome::Unfinished;
    }
    // As a player chooses the jet in the hangar.
    if (jet != engine::Service<engine::Settings>().GetString("vehicle", "mig21")) {
        Click(game, "Slots/" + jet);
        game.RunFrame(kFrame);
        Click(game, "Select Button");
        RunUntil(game, clock, [&] { return engine::Service<engine::Settings>().GetString("vehicle") == jet; });
    }
    Click(game, mode);
    game.RunFrame(kFrame);
    Click(game, "Battle Button");

    const bool local = mode == "Timed Match Game Mode";
    engine::Ref<engine::Node> player;
    const bool flies = RunUntil(game, clock, [&] {
        player = PlayerJet(world, local);
        return player && player->activeInHierarchy() && !Loading();
    });
    if (!flies) {
        return Outcome::Unfinished;
    }
    // The hub hands the jet to the player in the frames after it appears.
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrame(kFrame);
    }
    if (!idle) {
        local ? SeatLocalPilot(*player) : SeatLibraryPilot(*player);
    }
    if (local) {
        const bool ended = RunUntil(game, clock, [] { return IsLoaded("debriefing"); });
        return ended ? TimedMatchOutcome() : Outcome::Unfinished;
    }
    Outcome outcome = Outcome::Unfinished;
    RunUntil(game, clock, [&] { return (outcome = BotMatchOutcome(world)) != Outcome::Unfinished; });
    return outcome;
}

void WinRate(benchmark::State& state, const std::string& mode, const std::string& jet) {
    int counts[4] = {};
    int idleWins = 0;
    const std::uint64_t first = FirstSeed();
    for ([[maybe_unused]] auto iteration : state) {
        for (std::uint64_t seed = first; seed < first + kSeeds; ++seed) {
            ++counts[static_cast<int>(PlayMatch(mode, jet, seed, false))];
        }
        for (std::uint64_t seed = first; seed < first + kIdleSeeds; ++seed) {
            idleWins += PlayMatch(mode, jet, seed, true) == Outcome::Won ? 1 : 0;
        }
    }
    state.counters["idle_won"] = idleWins;
    state.counters["won"] = counts[static_cast<int>(Outcome::Won)];
    state.counters["timed_out"] = counts[static_cast<int>(Outcome::TimedOut)];
    state.counters["lost"] = counts[static_cast<int>(Outcome::Lost)];
    state.counters["unfinished"] = counts[static_cast<int>(Outcome::Unfinished)];
    state.counters["first_seed"] = static_cast<double>(first);
    state.counters["win_rate"] = static_cast<double>(counts[static_cast<int>(Outcome::Won)]) / kSeeds;
}

void Once(benchmark::internal::Benchmark* bench) {
    bench->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(WinRate, BotMatchMig21, std::string("Bot Match Game Mode"), std::string("mig21"))->Apply(Once);
BENCHMARK_CAPTURE(WinRate, BotMatchF4, std::string("Bot Match Game Mode"), std::string("f4"))->Apply(Once);
BENCHMARK_CAPTURE(WinRate, MissileCombatMig21, std::string("Timed Match Game Mode"), std::string("mig21"))->Apply(Once);
BENCHMARK_CAPTURE(WinRate, MissileCombatF4, std::string("Timed Match Game Mode"), std::string("f4"))->Apply(Once);

}  // namespace
