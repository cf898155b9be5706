/*
 * Ends the match step for every member through one network event. While the step runs, the master
 * polls IsDecided each frame and raises the complete phase, but its own loop too ends only once
 * OnEvent has seen that event. The team variant answers IsDecided from counts that the registry's
 * signals keep up to date.
 */
#include "match/matchmaker/complete_checkers.h"

#include "aircraft/damage/netplay_player_team.h"
#include "engine/net/network.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Matchmaker {

using engine::Bind;
using Netplay::NetplayCustomEventTypes;
using Netplay::NetplayPlayerTeam;

void CompleteChecker::Describe(engine::TypeBuilder<CompleteChecker>& type) {
    type.Field("registry", &CompleteChecker::registry);
}

void CompleteChecker::OnEvent(const engine::NetworkEvent& event) {
    m_done = m_done || Is(event, NetplayCustomEventTypes::complete);
}

engine::Routine CompleteChecker::Process() {
    // Each run starts afresh, so an event heard before it does not end it.
    m_done = false;
    bool raised = false;
    while (!m_done) {
        // The flag keeps the master from raising the phase again in each frame until the event
        // arrives.
        if (!raised && engine::Service<engine::Network>().isMaster() && IsDecided()) {
            raised = true;
            RaisePhase(NetplayCustomEventTypes::complete);
        }
        co_yield engine::NextFrame();
    }
}

void TeamfightCompleteChecker::OnEnabled() {
    CompleteChecker::OnEnabled();
    registry->onAdd.AddListener(Bind(this, &TeamfightCompleteChecker::OnAdd));
    registry->onRemove.AddListener(Bind(this, &TeamfightCompleteChecker::OnRemove));
}

void TeamfightCompleteChecker::OnDisabled() {
    CompleteChecker::OnDisabled();
    registry->onAdd.RemoveListener(Bind(this, &TeamfightCompleteChecker::OnAdd));
    registry->onRemove.RemoveListener(Bind(this, &TeamfightCompleteChecker::OnRemove));
}

void TeamfightCompleteChecker::OnAdd(const engine::Ref<engine::Node>& aircraft) {
    ++m_teams[aircraft->Find<NetplayPlayerTeam>()->team];
}

void TeamfightCompleteChecker::OnRemove(const engine::Ref<engine::Node>& aircraft) {
    const int team = aircraft->Find<NetplayPlayerTeam>()->team;
    // IsDecided counts the map's entries, so an emptied team has to go. With two aircraft in team
    // 1 and one in team 2, losing the latter leaves one entry, and the match is decided.
    if (--m_teams[team] <= 0) {
        m_teams.erase(team);
    }
}

}  // namespace VorunGames::Matchmaker
