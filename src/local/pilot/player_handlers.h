#pragma once

#include "local/hull/hull.h"

/// When the player is destroyed it switches the HUD off and fades the effects of the G load out.
class PlayerDeathHandler final : public engine::Component {
public:
    engine::Ref<Hull> hull;
    std::vector<engine::Ref<engine::Node>> hudSystems;

    static void Describe(engine::TypeBuilder<PlayerDeathHandler>& type);

private:
    void OnStarted() override;
    void OnDisabled() override { StopAllRoutines(); }

    void OnDeath();
};

/// Keeps the player's own aircraft from sounding a fly-by.
class PlayerVehicleConfigureator final : public engine::Component {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<PlayerVehicleConfigureator>& type);

private:
    void OnCreated() override;
};
