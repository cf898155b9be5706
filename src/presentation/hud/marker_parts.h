#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/navigation/navigation_providers.h"
#include "foundation/pool/pool_interfaces.h"

// What follows a marker's own hub. The hub at the root of the marker's hierarchy holds the player's aircraft.
namespace VorunGames::UI {

/// Tells the marker's animator whether it is in use, on screen, and over the player's target.
class UIVehicleMarkerAnimatorController final : public Controls::AbstractControlTargetHandler,
                                                public Pool::IPoolElement {
public:
    static constexpr std::string_view SHOW = "Show";
    static constexpr std::string_view ON_SCREEN = "OnScreen";
    static constexpr std::string_view TRACKING = "Tracking";

    void OnDeploy() override;

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnScreen(bool onScreen);
    void OnTarget(const engine::Ref<engine::Node>& target);
    void StopListening();

    engine::Ref<Navigation::ITargetProvider> m_target;
    engine::Ref<engine::Node> m_controlTarget;
};

}  // namespace VorunGames::UI

/// The kilometres between the player and the marked aircraft; blank without either.
class MarkerDistanceLabelController final : public VorunGames::Controls::AbstractControlTargetHandler {
public:
    std::string format = "{0:1}";

    static void Describe(engine::TypeBuilder<MarkerDistanceLabelController>& type);

private:
    void OnLateFrame() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override { m_targetTransform = target; }
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { m_targetTransform = nullptr; }

    engine::Ref<engine::Node> m_targetTransform;
};

/// Shows the term that the marked aircraft's name begins with: "f4-name" for "f4-name-2".
class MarkerVehicleLabel final : public VorunGames::Controls::AbstractControlTargetHandler {
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override {}
};
