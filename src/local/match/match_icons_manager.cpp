/*
 * Shows a row of icons, one for each combatant that passes `Shows`, and plays an icon's clip when
 * one of them leaves. Icons are not tied to particular combatants: the row is used up from its
 * end.
 */
#include "local/match/match_icons_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/picture.h"

using engine::Ref;

void MatchIconsManager::Describe(engine::TypeBuilder<MatchIconsManager>& type) {
    type.Field("player", &MatchIconsManager::player)
        .Field("collection", &MatchIconsManager::collection)
        .Field("icon", &MatchIconsManager::icon)
        .Field("color", &MatchIconsManager::color)
        .Field("ally", &MatchIconsManager::ally);
}

void MatchIconsManager::OnStarted() {
    collection->Follow(engine::Bind(this, &MatchIconsManager::OnAdd), engine::Bind(this, &MatchIconsManager::OnRemove));
}

void MatchIconsManager::OnAdd(const Ref<ObservableCollectionAgent>& agent) {
    if (Shows(*agent)) {
        engine::Clone(*icon, node())->Find<engine::Picture>()->color = color;
    }
}

void MatchIconsManager::OnRemove(const Ref<ObservableCollectionAgent>& agent) {
    // Every combatant leaves when the scene goes, and by then this row is going too.
    if (node().activeInHierarchy() && Shows(*agent)) {
        // The leaver is already out of the collection, so the count is the index of the last
        // unplayed icon: of four, three remain, and child 3 is the fourth.
        const auto left =
            std::ranges::count_if(collection->collection, [this](const auto& member) { return Shows(*member.second); });
        node().child(static_cast<int>(left)).Find<engine::ClipPlayer>()->Play();
    }
}
