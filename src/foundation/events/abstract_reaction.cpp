/*
 * Draws a delay between reactionMin and reactionMax at each call, and leaves the decision to
 * OnReaction once the timer, advanced every frame, runs out.
 */
#include "foundation/events/abstract_reaction.h"

namespace VorunGames::Utils {

void AbstractReaction::Describe(engine::TypeBuilder<AbstractReaction>& type) {
    type.Field("reactionMin", &AbstractReaction::reactionMin).Field("reactionMax", &AbstractReaction::reactionMax);
}

void AbstractReaction::StartReaction() {
    reaction.Stop();
    reaction.Start(engine::Random::Range(reactionMin, reactionMax));
}

void AbstractReaction::OnCreated() {
    // Bound once, since every restart reuses the same timer.
    reaction.onComplete.AddListener(engine::Bind(this, &AbstractReaction::OnReaction));
}

}  // namespace VorunGames::Utils
