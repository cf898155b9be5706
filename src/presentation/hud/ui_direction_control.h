#pragma once

#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/navigation_providers.h"
#include "engine/animation/animator.h"
#include "presentation/hud/abstract_touch_control.h"
#include "presentation/hud/ui_world_to_screen.h"

namespace VorunGames::UI {

/// The steering reticle. While it is held the aircraft steers for it; otherwise it sits over the aircraft's
/// destination. Something else, such as a UIDraggableContainer, moves it under the finger.
class UIDirectionControl final : public AbstractTouchControl {
public:
    static constexpr std::string_view SELECTION = "Selection";
    static constexpr std::string_view ALIGNING = "Aligning";
    static constexpr std::string_view SHOW = "Show";

    static void Describe(engine::TypeBuilder<UIDirectionControl>& type);

    void OnPointerDown();
    void OnPointerUp();

private:
    /// How far ahead a destination lies that only gives a direction.
    static constexpr float kFarAway = 1'000'000;

    void OnCreated() override;
    void OnLateFrame() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnTarget(const engine::Ref<engine::Node>& target);
    void Hold(bool held);

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<IWorldToScreenProvider> m_worldToScreenProvider;
    engine::Ref<engine::Node> m_controlTarget;
    engine::Ref<Navigation::IAimingProvider> m_aiming;
    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Ref<Navigation::IDestinationProvider> m_destinationProvider;
    bool m_underCotrol = false;
};

/// An element that follows a drag.
class UIDraggableContainer final : public engine::Component, public engine::IDragHandler {
public:
    float sensivity = 1;
    bool clampPositionByRectBorders = false;

    static void Describe(engine::TypeBuilder<UIDraggableContainer>& type);

    void OnDrag(const engine::PointerEvent& event) override;
};

}  // namespace VorunGames::UI
