/*
 * Subscribes to the hit event of the hub's current aircraft and unsubscribes when the hub lets go
 * of it.
 */
#include "aircraft/controls/player_hits_handler.h"

namespace VorunGames::DamageModel {

void PlayerHitsHandler::OnControlTargetSet(const engine::Ref<engine::Node>& target) {
    m_hitProvider = target->FindInChildren<IHitProvider>();
    m_hitProvider->onHit().AddListener(engine::Bind(this, &PlayerHitsHandler::OnHit));
}

void PlayerHitsHandler::OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) {
    // Null until a first target has been set, so an earlier break does nothing.
    if (m_hitProvider) {
        m_hitProvider->onHit().RemoveListener(engine::Bind(this, &PlayerHitsHandler::OnHit));
    }
}

}  // namespace VorunGames::DamageModel
