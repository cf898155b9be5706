#pragma once

#include "local/hull/observable_collection.h"

/// Keeps a marker below its node for each combatant but the player, named with that one's id.
class MarkersSpawner final : public engine::Component {
public:
    engine::Ref<ObservableCollectionAgent> controllable;
    engine::Ref<ObservableCollection> collection;
    engine::Ref<engine::Node> marker;  ///< A template with an anchor container.
    engine::Color ally;
    engine::Color enemy;

    static void Describe(engine::TypeBuilder<MarkersSpawner>& type);

private:
    void OnStarted() override;
    void OnAdd(const engine::Ref<ObservableCollectionAgent>& agent);
    void OnRemove(const engine::Ref<ObservableCollectionAgent>& agent);
};
