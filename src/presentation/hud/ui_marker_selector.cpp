/*
 * Chooses the aircraft's target by touch. A short tap asks the auto-target provider for one, Catch
 * takes the enemy whose marker lies nearest the pointer, and Break clears the target. All of them
 * act only while Answers agrees, and they write through the target provider found in
 * OnControlTargetSet. EnemyOf turns a marker into the aircraft it follows.
 */
#include "presentation/hud/ui_marker_selector.h"

#include "presentation/hud/canvas_mapping.h"
#include "presentation/hud/ui_screen_space_anchor.h"

namespace VorunGames::UI {

using engine::Node;
using engine::PointerEvent;
using engine::Ref;

void UIMarkerSelector::Describe(engine::TypeBuilder<UIMarkerSelector>& type) {
    type.Field("pointer", &UIMarkerSelector::pointer)
        .Field("activationTapSpot", &UIMarkerSelector::activationTapSpot)
        .Method("OnPointerDown", &UIMarkerSelector::OnPointerDown)
        .Method("OnPointerUp", &UIMarkerSelector::OnPointerUp)
        .Method("Catch", &UIMarkerSelector::Catch)
        .Method("Break", &UIMarkerSelector::Break);
}

void UIMarkerSelector::OnPointerDown(const PointerEvent& event) {
    if (Answers()) {
        m_pointerDownPosition = event.position;
    }
}

void UIMarkerSelector::OnPointerUp(const PointerEvent& event) {
    // The finger must lift within activationTapSpot of where it went down; a longer move leaves
    // the target as it is.
    if (Answers() && TapDisplacement(canvasRect(), m_pointerDownPosition, event.position) < activationTapSpot) {
        m_targetProvider->SetTarget(m_autoTarget->GetAvailableTarget());
    }
}

void UIMarkerSelector::Catch() {
    if (!Answers()) {
        return;
    }
    Ref<Node> caught;
    // Starting from half the pointer's width limits the catch to a circle. With a width of 100,
    // markers at 60, 30 and 20 leave the one at 20; at equal distances the earlier child wins.
    float nearest = pointer->rect().width() / 2;
    for (const auto& marker : node().ownedChildren()) {
        const float distance = glm::distance(pointer->position(), engine::Vec2(marker->localPosition()));
        if (const Ref<Node> enemy = distance < nearest ? EnemyOf(*marker) : nullptr) {
            caught = enemy;
            nearest = distance;
        }
    }
    // When nothing is caught the current target is kept; only Break clears it.
    if (caught) {
        m_targetProvider->SetTarget(caught);
    }
}

void UIMarkerSelector::Break() {
    if (Answers()) {
        m_targetProvider->SetTarget(nullptr);
    }
}

void UIMarkerSelector::OnControlTargetSet(const Ref<Node>& target) {
    m_targetProvider = target->FindInChildren<Navigation::ITargetProvider>();
    m_autoTarget = target->FindInChildren<Navigation::IAutoTargetProvider>();
    m_myTeam = target->FindInChildren<Netplay::NetplayPlayerTeam>();
}

Ref<Node> UIMarkerSelector::EnemyOf(const Node& marker) const {
    // A marker on its way back to the pool is still a child.
    const Ref<Node> aircraft = marker.activeSelf() ? marker.Find<UIScreenSpaceAnchor>()->anchor : nullptr;
    // Gives null for a marker without an aircraft and for one of the player's own team. The team
    // is looked up on the anchored node itself, so that node must carry it.
    return aircraft && aircraft->Find<Netplay::NetplayPlayerTeam>()->team != m_myTeam->team ? aircraft : nullptr;
}

}  // namespace VorunGames::UI
