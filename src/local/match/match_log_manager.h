#pragma once

#include "engine/core/color.h"
#include "foundation/pool/pools_manager.h"
#include "local/hull/hull.h"
#include "local/hull/observable_collection.h"

/// The kill feed: a pooled line under its node for each destruction.
class MatchLogManager final : public engine::Component {
public:
    engine::Ref<ObservableCollection> collection;
    engine::Ref<ObservableCollectionAgent> player;
    engine::Ref<engine::Node> log;  ///< The template of a line, which hides itself when its time is up.
    engine::Ref<VorunGames::Pool::PoolsManager> pool;
    engine::Color ally;
    engine::Color enemy;

    static void Describe(engine::TypeBuilder<MatchLogManager>& type);

private:
    void OnCreated() override;

    void OnAdd(const engine::Ref<ObservableCollectionAgent>& agent);
    void OnRemove(const engine::Ref<ObservableCollectionAgent>& agent);
    void OnKill(const std::vector<Hull::Damage>& damages, const Hull::Damage& last);
};
