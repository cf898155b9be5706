/*
 * Runs a match as a chain of waits: a delay, play until one side or no time is left, then two more
 * delays around the completion signal. The result goes into static fields before those last
 * delays, so listeners to the signal can read it. Below it, the switcher activates the chosen
 * aircraft's nodes.
 */
#include "local/match/match.h"

#include "engine/content/settings.h"
#include "local/hull/hull.h"

using engine::Clock;
using engine::Node;
using engine::Ref;
using engine::Routine;

void Match::Describe(engine::TypeBuilder<Match>& type) {
    type.Field("collection", &Match::collection)
        .Field("matchTime", &Match::matchTime)
        .Field("startMatchDelay", &Match::startMatchDelay)
        .Field("endMatchDelay", &Match::endMatchDelay)
        .Field("switchDelay", &Match::switchDelay);
}

Routine Match::Process() {
    co_yield engine::Seconds(startMatchDelay);
    onMatchStart.Invoke();
    startTime = Clock::Now();
    endTime = startTime + matchTime;
    while (Clock::Now() < endTime && HasTwoSides()) {
        co_yield engine::NextFrame();
    }
    // Winning takes a side wiped out in time and a player whose hull is intact. With 300 seconds,
    // a last enemy gone at 120 can win; running out of time never does.
    winner = Clock::Now() < endTime && player && !Hull::IsDestroyed(player->FindInChildren<Hull>()->node());
    battleLength = Clock::Now() - startTime;
    co_yield engine::Seconds(endMatchDelay);
    onMatchComplete.Invoke();
    co_yield engine::Seconds(switchDelay);
}

bool Match::HasTwoSides() const {
    // 0 stands for no team seen yet. Teams 1, 1, 2 settle it at the third agent; an empty
    // collection has no two sides.
    int firstTeam = 0;
    for (const auto& [id, agent] : collection->collection) {
        if (firstTeam == 0) {
            firstTeam = agent->team;
        } else if (agent->team != firstTeam) {
            return true;
        }
    }
    return false;
}

void MatchPlayerSetter::Describe(engine::TypeBuilder<MatchPlayerSetter>& type) {
    type.Field("match", &MatchPlayerSetter::match);
}

void MatchVehiclesSwitcher::Describe(engine::TypeBuilder<MatchVehiclesSwitcher>& type) {
    type.Field("f4", &MatchVehiclesSwitcher::f4).Field("mig21", &MatchVehiclesSwitcher::mig21);
}

void MatchVehiclesSwitcher::OnCreated() {
    // Any value but "f4" selects the other aircraft.
    const bool chosenF4 = engine::Service<engine::Settings>().GetString("vehicle", "mig21") == "f4";
    for (const Ref<Node>& object : chosenF4 ? f4 : mig21) {
        object->SetActive(true);
    }
}
