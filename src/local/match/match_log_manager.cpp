/*
 * Writes one coloured line of text for each destroyed combatant. Agents that join the collection
 * get a listener on their hull's destruction, and agents that leave have it removed, so both
 * callbacks must bind the same method. When a hull is destroyed, the last damage alone supplies
 * the dealer, the weapon and the victim.
 */
#include "local/match/match_log_manager.h"

#include "engine/content/locale.h"
#include "engine/ui/text.h"
#include "local/hull/spawner.h"

using engine::Node;
using engine::Ref;
using engine::Vec3;

void MatchLogManager::Describe(engine::TypeBuilder<MatchLogManager>& type) {
    type.Field("collection", &MatchLogManager::collection)
        .Field("player", &MatchLogManager::player)
        .Field("log", &MatchLogManager::log)
        .Field("pool", &MatchLogManager::pool)
        .Field("ally", &MatchLogManager::ally)
        .Field("enemy", &MatchLogManager::enemy);
}

void MatchLogManager::OnCreated() {
    collection->Follow(engine::Bind(this, &MatchLogManager::OnAdd), engine::Bind(this, &MatchLogManager::OnRemove));
}

void MatchLogManager::OnAdd(const Ref<ObservableCollectionAgent>& agent) {
    agent->Find<Hull>()->onDestroy.AddListener(engine::Bind(this, &MatchLogManager::OnKill));
}

void MatchLogManager::OnRemove(const Ref<ObservableCollectionAgent>& agent) {
    agent->Find<Hull>()->onDestroy.RemoveListener(engine::Bind(this, &MatchLogManager::OnKill));
}

void MatchLogManager::OnKill(const std::vector<Hull::Damage>& /*damages*/, const Hull::Damage& last) {
    auto& locale = engine::Service<engine::Locale>();
    const Ref<ObservableCollectionAgent> dealer = collection->Find(last.dealer);
    // Either lookup can come back empty. With both gone the line takes the enemy colour.
    const Ref<ObservableCollectionAgent> victim = collection->Find(last.target);
    // A dealer who is gone is taken to have been on the other side from the victim.
    const bool byAlly = dealer ? dealer->team == player->team : victim && victim->team != player->team;
    // Dealer 7 gives "7 [name:weapon] -> 9", and once that dealer has left the collection "7
    // [weapon] -> 9".
    const std::string aircraft = dealer ? locale.Translate(dealer->name()) + ":" : "";

    Node& line = SpawnUnder(*pool, *log, node());
    // The scale is relative to the parent, so it is set once the line hangs under this node.
    line.SetLocalScale(Vec3(1));
    engine::Text& label = *line.FindInChildren<engine::Text>();
    label.color = byAlly ? ally : enemy;
    label.SetText(fmt::format("{} [{}{}] -> {}", last.dealer, aircraft, locale.Translate(last.weapon), last.target));
}
