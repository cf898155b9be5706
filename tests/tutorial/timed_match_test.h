/*
 * Brings a match to its start and then lets a test deal the damage. Begin loads the scenes, waits
 * for eight combatants, switches off each Reflex, sends them straight on and waits for the start
 * signal. Strike and ShootDown then hand damage to a hull without a weapon being fired. They and
 * Jet look combatants up by id in the shared collection, so Begin has to run first.
 */
#pragma once

#include "engine/content/scene_loader.h"
#include "local/local_test.h"
#include "local/match/match.h"
#include "match/hangar/game_mode.h"
#include "match/hangar/stored_vehicle.h"

/// The real timed match, with hulls of 100 and pilots who keep the peace, so that a test decides who is hit.
/// The player is combatant 1, the wingmen are 2 to 4 and the enemies 5 to 8.
class TimedMatchTest : public LocalTest {
protected:
    static constexpr const char* kMode = "Timed Match Game Mode";

    TimedMatchTest() { game().Start({"hangar"}); }

    /// Returns as the clock starts.
    void Begin(const std::string& vehicle, float matchTime = 300) {
        StoreVehicle(vehicle);
        Load<GameMode>("game-mode")->ChangeMode(kMode);
        const engine::Ref<Match> match = Load<Match>("local-match");
        match->matchTime = matchTime;
        // Attached before the scenes load, so that a start raised while they load is counted too.
        const Probe<> start(match->onMatchStart);
        auto& scenes = engine::Service<engine::SceneLoader>();
        scenes.Load("main", engine::SceneMode::Single);
        scenes.Load(kMode, engine::SceneMode::Additive);
        // A failed assertion ends only Begin; the calling test runs on.
        ASSERT_TRUE(RunUntil([] { return Combatants().collection.size() == 8; }, 1));
        for (const auto& [id, agent] : Combatants().collection) {
            for (const engine::Ref<Reflex>& reflex : agent->node().FindAll<Reflex>()) {
                reflex->SetEnabled(false);
            }
            agent->Find<AircraftFlight>()->FlyStraightOn();
            agent->Find<Hull>()->current = 100;
        }
        ASSERT_TRUE(RunUntil([&] { return start.count() == 1; }, 10));
    }

    static ObservableCollection& Combatants() { return *Load<ObservableCollection>("combatants"); }
    static Node& Jet(int id) { return Combatants().Find(id)->node(); }

    static void Strike(int dealer, int target, float value) {
        Hull::Damage damage{.timestamp = engine::Clock::Now(),
                            .dealer = dealer,
                            .target = target,
                            .weapon = "heat-missile",
                            .value = value};
        Part<Hull>(Jet(target)).OnDamage(damage);
    }

    static void ShootDown(int dealer, std::initializer_list<int> targets) {
        for (const int target : targets) {
            // Ten times the hull that Begin sets, so one hit is more than enough.
            Strike(dealer, target, 1000);
        }
    }
};
