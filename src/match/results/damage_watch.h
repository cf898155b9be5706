#pragma once

#include "aircraft/damage/damage_providers.h"

namespace VorunGames::DamageModel {

inline void WatchDamage(const engine::Node& aircraft, const engine::Listener<Hit>& onHit,
                        const engine::Listener<Hit>& onDestruction) {
    aircraft.FindInChildren<IHitProvider>(engine::Search::IncludeInactive)->onHit().AddListener(onHit);
    aircraft.FindInChildren<IDestructionProvider>(engine::Search::IncludeInactive)
        ->onDestruction()
        .AddListener(onDestruction);
}

/// A destroyed aircraft leaves its registry from inside both events. They put removals off until they have ended, so
/// whoever stops watching then still hears the destruction and the killing hit.
inline void UnwatchDamage(const engine::Node& aircraft, const engine::Listener<Hit>& onHit,
                          const engine::Listener<Hit>& onDestruction) {
    aircraft.FindInChildren<IHitProvider>(engine::Search::IncludeInactive)->onHit().RemoveListener(onHit);
    aircraft.FindInChildren<IDestructionProvider>(engine::Search::IncludeInactive)
        ->onDestruction()
        .RemoveListener(onDestruction);
}

}  // namespace VorunGames::DamageModel
