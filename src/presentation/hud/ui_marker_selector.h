#pragma once

#include "aircraft/damage/netplay_player_team.h"
#include "aircraft/navigation/navigation_providers.h"
#include "engine/ui/rect_transform.h"
#include "presentation/hud/abstract_touch_control.h"

namespace VorunGames::UI {

/// Chooses the aircraft's target. The markers are the children of its node.
class UIMarkerSelector final : public AbstractTouchControl {
public:
    /// The circle that catches markers.
    engine::Ref<engine::RectTransform> pointer;
    float activationTapSpot = 0.01F;

    static void Describe(engine::TypeBuilder<UIMarkerSelector>& type);

    /// A tap takes the target that a computer pilot would.
    void OnPointerDown(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    /// Takes the enemy nearest to the centre of the circle, if one is inside.
    void Catch();
    /// Drops the target.
    void Break();

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { m_targetProvider = nullptr; }

    bool Answers() const { return m_targetProvider && !block(); }
    /// Empty unless the marker stands for an enemy.
    engine::Ref<engine::Node> EnemyOf(const engine::Node& marker) const;

    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Ref<Navigation::IAutoTargetProvider> m_autoTarget;
    engine::Ref<Netplay::NetplayPlayerTeam> m_myTeam;
    engine::Vec2 m_pointerDownPosition;
};

}  // namespace VorunGames::UI
