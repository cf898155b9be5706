/*
 * Listens to the hulls of the combatants in the collection and turns damage dealt by the player
 * into points. Following the collection adds the two hull listeners as combatants come and drops
 * them as they go. A hit, kill or assist then passes through Gain, which raises the shared static
 * score before it signals.
 */
#include "tutorial/score/player_score_realtime_processor.h"

#include "local/match/score_processor.h"

using engine::Bind;
using engine::Ref;
using Self = PlayerScoreRealtimeProcessor;

void PlayerScoreRealtimeProcessor::Describe(engine::TypeBuilder<Self>& type) {
    type.Field("player", &Self::player).Field("collection", &Self::collection);
}

void PlayerScoreRealtimeProcessor::OnStarted() {
    playerId = player->NumericId();
    collection->Follow(Bind(this, &Self::OnAdd), Bind(this, &Self::OnRemove));
}

void PlayerScoreRealtimeProcessor::OnAdd(const Ref<ObservableCollectionAgent>& combatant) {
    Hull& hull = *combatant->Find<Hull>();
    hull.onDamage.AddListener(Bind(this, &Self::OnHullDamage));
    hull.onDestroy.AddListener(Bind(this, &Self::OnHullDestroy));
}

void PlayerScoreRealtimeProcessor::OnRemove(const Ref<ObservableCollectionAgent>& combatant) {
    Hull& hull = *combatant->Find<Hull>();
    hull.onDamage.RemoveListener(Bind(this, &Self::OnHullDamage));
    hull.onDestroy.RemoveListener(Bind(this, &Self::OnHullDestroy));
}

void PlayerScoreRealtimeProcessor::OnHullDamage(const Hull::Damage& damage) {
    if (IsPlayers(damage) && damage.value != 0) {
        Gain(ScoreType::hit, damage.value);
    }
}

void PlayerScoreRealtimeProcessor::OnHullDestroy(const std::vector<Hull::Damage>& damages, const Hull::Damage& final) {
    // The last blow decides alone: a kill pays no assist on top, whatever the player dealt before
    // it.
    if (IsPlayers(final)) {
        Gain(ScoreType::destroy, kKillPoints);
        return;
    }
    // If the player dealt 30 and 12 and somebody else 50, this sums to 42 and pays one flat
    // assist, whatever the share.
    float dealt = 0;
    for (const Hull::Damage& damage : damages) {
        dealt += IsPlayers(damage) ? damage.value : 0;
    }
    if (dealt > 0) {
        Gain(ScoreType::assist, kAssistPoints);
    }
}

void PlayerScoreRealtimeProcessor::Gain(ScoreType type, float points) {
    score += points;
    onScore.Invoke(type, points);
}
