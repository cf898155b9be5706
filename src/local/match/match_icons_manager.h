#pragma once

#include "engine/core/color.h"
#include "local/hull/observable_collection.h"

/// A row with an icon for each combatant of one side. They go out from its end as those are lost.
class MatchIconsManager final : public engine::Component {
public:
    engine::Ref<ObservableCollectionAgent> player;
    engine::Ref<ObservableCollection> collection;
    engine::Ref<engine::Node> icon;  ///< A picture with a clip that puts it out.
    engine::Color color;
    bool ally = false;  ///< It shows the player's side, and not the enemies.

    static void Describe(engine::TypeBuilder<MatchIconsManager>& type);

private:
    void OnStarted() override;

    bool Shows(const ObservableCollectionAgent& agent) const { return (agent.team == player->team) == ally; }
    void OnAdd(const engine::Ref<ObservableCollectionAgent>& agent);
    void OnRemove(const engine::Ref<ObservableCollectionAgent>& agent);
};
