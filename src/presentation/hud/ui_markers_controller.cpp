/*
 * Keeps a set of markers in step with the aircraft registry and colours them by team. Binding an
 * aircraft starts a follow, whose callbacks spawn a marker for another aircraft or switch it off
 * again. Each marker is bound to its aircraft before it is activated, because the colour
 * controller reacts to the activation and reads the team through the marker's anchor.
 */
#include "presentation/hud/ui_markers_controller.h"

#include "aircraft/controls/controls_trigger.h"
#include "engine/ui/graphic.h"
#include "foundation/execution_order.h"
#include "foundation/spawners/spawner.h"
#include "presentation/hud/ui_screen_space_anchor.h"

namespace VorunGames::UI {

using engine::Bind;
using engine::Node;
using engine::Ref;

void UIMarkersController::Describe(engine::TypeBuilder<UIMarkersController>& type) {
    type.Field("registry", &UIMarkersController::registry);
}

void UIMarkersController::OnControlTargetSet(const Ref<Node>& target) {
    // No break has come if the last aircraft vanished in this very frame.
    Clear();
    // Set before the follow, since OnAdd turns every aircraft away while there is no target.
    m_controlTarget = target;
    registry->Follow(Bind(this, &UIMarkersController::OnAdd), Bind(this, &UIMarkersController::OnRemove));
}

void UIMarkersController::OnAdd(const Ref<Node>& aircraft) {
    if (!m_controlTarget || aircraft == m_controlTarget) {
        return;
    }
    Spawners::PoolSpawner& spawner = *Find<Spawners::PoolSpawner>();
    // Spawned inactive, bound, and only then activated. In another order OnActivate would look for
    // a team through an anchor that is not yet set.
    const Ref<Node> marker = spawner.Spawn(false);
    marker->Find<Controls::IControlTargetHandler>()->SetControlTarget(aircraft);
    spawner.Activate(marker);
    m_markers.emplace(aircraft, marker);
}

void UIMarkersController::OnRemove(const Ref<Node>& aircraft) {
    // The entry leaves the map before its marker is switched off. An aircraft without a marker,
    // such as the hub's own, yields an empty handle and nothing happens.
    if (const auto entry = m_markers.extract(aircraft); entry && entry.mapped()) {
        entry.mapped()->SetActive(false);
    }
}

void UIMarkersController::Clear() {
    // Each pass takes an entry out of the map, so begin() is asked for anew and no iterator is
    // kept.
    while (!m_markers.empty()) {
        OnRemove(m_markers.begin()->first);
    }
    m_controlTarget = nullptr;
}

void UIMarkersTeamColorController::Describe(engine::TypeBuilder<UIMarkersTeamColorController>& type) {
    // It must know the player's team before the first marker is activated, so it joins the hub first.
    type.ExecutionOrder(Order::kBeforeDefault)
        .Field("ally", &UIMarkersTeamColorController::ally)
        .Field("enemy", &UIMarkersTeamColorController::enemy);
}

void UIMarkersTeamColorController::OnCreated() {
    Find<Spawners::ISpawnProvider>()->onActivate().AddListener(Bind(this, &UIMarkersTeamColorController::OnActivate));
    AbstractControlTargetHandler::OnCreated();
}

void UIMarkersTeamColorController::OnControlTargetSet(const Ref<Node>& target) {
    m_team = target->FindInChildren<Netplay::NetplayPlayerTeam>();
}

// Only equality of the teams counts: with the player on team 1, a marker for team 1 gets `ally`
// and one for team 2 gets `enemy`.
void UIMarkersTeamColorController::OnActivate(const Ref<Node>& marker) {
    const int team = marker->Find<UIScreenSpaceAnchor>()->anchor->Find<Netplay::NetplayPlayerTeam>()->team;
    for (const Ref<engine::Graphic>& graphic : marker->FindAllInChildren<engine::Graphic>()) {
        graphic->color = team == m_team->team ? ally : enemy;
    }
}

}  // namespace VorunGames::UI
