/*
 * Holds a sequence until an aircraft with the player's tag is removed from the registry, by
 * polling a flag that the removal signal sets.
 */
#include "match/matchmaker/match_player_alive_checker.h"

namespace VorunGames::Matchmaker {

void MatchPlayerAliveChecker::Describe(engine::TypeBuilder<MatchPlayerAliveChecker>& type) {
    type.Field("registry", &MatchPlayerAliveChecker::registry).Field("playerTag", &MatchPlayerAliveChecker::playerTag);
}

void MatchPlayerAliveChecker::OnCreated() {
    registry->onRemove.AddListener(engine::Bind(this, &MatchPlayerAliveChecker::OnRemove));
}

void MatchPlayerAliveChecker::OnRemove(const engine::Ref<engine::Node>& aircraft) {
    // Once set, the flag stays set. It also counts a removal that came before the step ran.
    m_complete = m_complete || (aircraft && aircraft->tag() == playerTag);
}

engine::Routine MatchPlayerAliveChecker::Process() {
    while (!m_complete) {
        co_yield engine::NextFrame();
    }
}

}  // namespace VorunGames::Matchmaker
