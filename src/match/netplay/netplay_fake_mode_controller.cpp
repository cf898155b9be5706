/*
 * Passes one switch down an aircraft's hierarchy: every INetplayFakeMode part gets it as it is,
 * the automation controller gets its opposite. Ownership of the parent view decides the value, on
 * enabling and again when this game becomes master.
 */
#include "match/netplay/netplay_fake_mode_controller.h"

#include "aircraft/controls/automation_controller.h"
#include "aircraft/damage/damage_providers.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"

namespace VorunGames::Netplay {

void NetplayFakeModeController::Fake(bool enable) {
    // Inactive parts are told too, so that one activated later is already in the right mode.
    for (const auto& part : node().FindAllInChildren<INetplayFakeMode>(engine::Search::IncludeInactive)) {
        part->SetFakeMode(enable);
    }
    if (const auto automation = FindInChildren<Controls::AutomationController>()) {
        automation->SetEnabled(!enable);
    }
}

void NetplayFakeModeController::OnEnabled() {
    NetworkComponent::OnEnabled();
    FollowOwnership();
}

void NetplayFakeModeController::OnMasterSwitched() {
    if (engine::Service<engine::Network>().isMaster()) {
        FollowOwnership();
    }
}

void NetplayFakeModeController::FollowOwnership() {
    Fake(!FindInParents<engine::NetworkView>()->isMine());
}

}  // namespace VorunGames::Netplay
