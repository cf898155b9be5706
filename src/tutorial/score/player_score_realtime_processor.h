#pragma once

#include "local/hull/hull.h"
#include "local/hull/observable_collection.h"

/// Turns the player's hits, kills and assists into points as they happen.
class PlayerScoreRealtimeProcessor final : public engine::Component {
public:
    /// Each name is also the term of its caption.
    enum class ScoreType { unknown, hit, destroy, assist };
    friend auto EnumNames(ScoreType /*type*/) { return std::array{"unknown", "hit", "destroy", "assist"}; }

    // Both outlive the match's scene, for the debriefing.
    static inline float score = 0;
    static inline int playerId = 0;  ///< The player's key in the ledger.

    engine::Ref<ObservableCollectionAgent> player;
    engine::Ref<ObservableCollection> collection;

    /// With each gain, once `score` has grown by it.
    engine::Signal<ScoreType, float> onScore;

    static void Describe(engine::TypeBuilder<PlayerScoreRealtimeProcessor>& type);

    void OnHullDestroy(const std::vector<Hull::Damage>& damages, const Hull::Damage& final);

private:
    void OnEnabled() override { score = 0; }
    void OnStarted() override;

    void OnAdd(const engine::Ref<ObservableCollectionAgent>& combatant);
    void OnRemove(const engine::Ref<ObservableCollectionAgent>& combatant);
    void OnHullDamage(const Hull::Damage& damage);

    bool IsPlayers(const Hull::Damage& damage) const {
        return damage.dealer != damage.target && std::to_string(damage.dealer) == player->RuntimeId();
    }
    void Gain(ScoreType type, float points);
};
