/*
 * Provides steps that act on a whole subtree at once, by spawning or by activation. Their lists
 * are gathered on creation, so components added below later are not reached. A controller learns
 * its aircraft from the spawn signal, so spawning has to come before activation.
 */
#include "match/matchmaker/match_activators.h"

namespace VorunGames::Matchmaker {

void MatchSpawnPointsActivator::OnCreated() {
    m_spawners = node().FindAllInChildren<Spawners::Spawner>();
}

engine::Routine MatchSpawnPointsActivator::Process() {
    for (const auto& spawner : m_spawners) {
        spawner->Spawn(true);
    }
    // Makes this a coroutine, which finishes without waiting for a frame.
    co_return;
}

void MatchVehicleActivationController::Describe(engine::TypeBuilder<MatchVehicleActivationController>& type) {
    type.Method("Activate", &MatchVehicleActivationController::Activate)
        .Method("Deactivate", &MatchVehicleActivationController::Deactivate);
}

void MatchVehicleActivationController::HandleSpawn(const engine::Ref<engine::Node>& spawned) {
    // Each spawn replaces the provider of the one before, so Switch acts on the latest aircraft.
    m_activationProvider = spawned->FindInChildren<Controls::IActivationProvider>();
}

void MatchVehicleActivationController::OnCreated() {
    FindInParents<Spawners::ISpawnProvider>()->onActivate().AddListener(
        engine::Bind(this, &MatchVehicleActivationController::HandleSpawn));
}

void MatchVehicleActivationController::Switch(bool active) const {
    // Before the first spawn there is nothing to switch, and the call does nothing.
    if (m_activationProvider) {
        m_activationProvider->SetEnabled(active);
    }
}

void MatchVehicleActivator::OnCreated() {
    m_activators = node().FindAllInChildren<MatchVehicleActivationController>();
}

engine::Routine MatchVehicleActivator::Process() {
    for (const auto& activator : m_activators) {
        activator->Activate();
    }
    co_return;
}

}  // namespace VorunGames::Matchmaker
