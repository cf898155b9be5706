/*
 * Fills the match panel with icons and ties each to the fate of its aircraft. When the panel's
 * agent switches on, the spawner walks the registry and hands each aircraft to the subclass, which
 * picks colour and container and calls back into AddIcon. From then on the icon works alone,
 * driven by the destruction signal it subscribed to in Init.
 */
#include "match/matchmaker/match_icons.h"

#include "aircraft/damage/netplay_player_team.h"
#include "engine/ui/graphic.h"
#include "foundation/sequences/animation_execution_agent.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Matchmaker {

using engine::Node;
using engine::Ref;
using engine::Search;
using ExecutionSequenceManagement::AnimationExecutionAgent;
using Netplay::NetplayPlayerTeam;

void MatchVehicleIconController::Init(const Node& owner) {
    // The same binding serves to remove and to add. A repeated Init thus drops the former aircraft
    // first, whose destruction would otherwise still reach this icon.
    const auto listener = engine::Bind(this, &MatchVehicleIconController::OnDestruction);
    if (m_destructionProvider) {
        m_destructionProvider->onDestruction().RemoveListener(listener);
    }
    m_destructionProvider = owner.FindInChildren<DamageModel::IDestructionProvider>(Search::IncludeInactive);
    m_destructionProvider->onDestruction().AddListener(listener);
    Find<AnimationExecutionAgent>()->SwitchOn();
}

void MatchVehicleIconController::OnDestruction() {
    const Ref<AnimationExecutionAgent> agent = Find<AnimationExecutionAgent>();
    // Switch is called only when the icon contradicts the aircraft's state. An icon that is on for
    // a destroyed aircraft (true == true) goes off; a second signal then compares false with true
    // and changes nothing.
    if (agent->active == m_destructionProvider->IsDestructed()) {
        agent->Switch();
    }
}

void IconsSpawner::Describe(engine::TypeBuilder<IconsSpawner>& type) {
    type.Field("permanent", &IconsSpawner::permanent)
        .Field("original", &IconsSpawner::original)
        .Field("leftContainer", &IconsSpawner::leftContainer)
        .Field("rightContainer", &IconsSpawner::rightContainer)
        .Field("ally", &IconsSpawner::ally)
        .Field("enemy", &IconsSpawner::enemy);
}

void IconsSpawner::AddIcon(const Node& aircraft, const engine::Color& color, Node& container) const {
    const Ref<Node> icon = Clone(*original, container);
    // The copy gets a local scale of 1, whatever it had from the original or from being placed in
    // the container.
    icon->SetLocalScale(engine::Vec3(1));
    // Inactive graphics are included, so parts that are shown later have the right colour as well.
    for (const auto& graphic : icon->FindAllInChildren<engine::Graphic>(Search::IncludeInactive)) {
        graphic->color = color;
    }
    icon->Find<MatchVehicleIconController>()->Init(aircraft);
}

void IconsSpawner::OnCreated() {
    FindInParents<AnimationExecutionAgent>()->onSwitch().AddListener(engine::Bind(this, &IconsSpawner::OnSwitch));
}

void IconsSpawner::OnSwitch(bool on) {
    if (!on) {
        return;
    }
    // A permanent registry still has entries for the aircraft of earlier scenes.
    for (const Ref<Node>& aircraft : permanent->collection.Values()) {
        if (aircraft) {
            AddIconFor(*aircraft);
        }
    }
}

void DeathmatchIconsSpawner::AddIconFor(const Node& aircraft) {
    AddIcon(aircraft, aircraft.tag() == Netplay::PLAYER ? ally : enemy,
            m_rightIsNext ? *rightContainer : *leftContainer);
    // Three aircraft go right, left, right. The turn is kept between openings of the panel, so the
    // next one would then begin on the left.
    m_rightIsNext = !m_rightIsNext;
}

void TeamfightIconsSpawner::AddIconFor(const Node& aircraft) {
    // The player is looked up anew for each aircraft. If the player is in team 2, aircraft of team
    // 2 go left as allies and those of team 1 go right as enemies.
    const Ref<Node> player = Node::FindByTag(Netplay::PLAYER);
    const int playerTeam = player ? player->Find<NetplayPlayerTeam>()->team : 1;
    if (aircraft.Find<NetplayPlayerTeam>()->team == playerTeam) {
        AddIcon(aircraft, ally, *leftContainer);
    } else {
        AddIcon(aircraft, enemy, *rightContainer);
    }
}

}  // namespace VorunGames::Matchmaker
