#pragma once

#include "engine/prelude.h"
#include "local/pilot/over_g_manager.h"
#include "tutorial/cameras/death_view.h"

/// A step that brings the player's aircraft `target` back after its death, with its HUD and its view.
class PlayerRespawner final : public engine::Component, public engine::Step {
public:
    std::vector<engine::Ref<engine::Node>> activationObjects;
    engine::Ref<CamrigDeathCameraController> deathCameras;
    engine::Ref<OverGManager> overgManager;
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<PlayerRespawner>& type);

private:
    engine::Routine Process() override;
};
