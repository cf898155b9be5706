/*
 * Holds two components for the player's aircraft: one reacts to the destruction of its hull, the
 * other switches off a collider once, on creation.
 */
#include "local/pilot/player_handlers.h"

#include "engine/physics/collider.h"
#include "foundation/screens/screen_controller.h"
#include "local/pilot/over_g_manager.h"

using engine::Node;
using engine::Ref;

void PlayerDeathHandler::Describe(engine::TypeBuilder<PlayerDeathHandler>& type) {
    type.Field("hull", &PlayerDeathHandler::hull).Field("hudSystems", &PlayerDeathHandler::hudSystems);
}

void PlayerDeathHandler::OnStarted() {
    hull->onDestroy.AddListener(engine::Bind(this, &PlayerDeathHandler::OnDeath));
}

void PlayerDeathHandler::OnDeath() {
    constexpr float kFadeSeconds = 3;
    // Inactive nodes are searched too, so a HUD that is already off does not hide these two.
    const auto screen = FindInChildren<VorunGames::UI::Screens::ScreenController>(engine::Search::IncludeInactive);
    const auto overG = FindInChildren<OverGManager>(engine::Search::IncludeInactive);
    for (const Ref<Node>& system : hudSystems) {
        system->SetActive(false);
    }
    screen->SetEnabled(false);
    // It must be off before the fade, or its own frame update would write the live overload over
    // it. The routine runs on this handler, so disabling the handler ends the fade early.
    overG->SetEnabled(false);
    StartRoutine(overG->Restore(kFadeSeconds));
}

void PlayerVehicleConfigureator::Describe(engine::TypeBuilder<PlayerVehicleConfigureator>& type) {
    type.Field("target", &PlayerVehicleConfigureator::target);
}

void PlayerVehicleConfigureator::OnCreated() {
    // The target needs a child of exactly this name that carries a sphere collider.
    target->FindChild("Flyby Audio")->Find<engine::SphereCollider>()->SetEnabled(false);
}
