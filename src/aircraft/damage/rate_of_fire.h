#pragma once

#include <algorithm>
#include <cmath>

// How guns and dispensers turn the time that a trigger is held into whole shots. A rate is in shots a minute.
namespace VorunGames::DamageModel {

inline float ShotInterval(int rate) {
    return 60 / static_cast<float>(rate);
}

/// The shots that `accumulated` seconds pay for, but no more than `available`. When any are due, only the
/// remainder of an interval is left in `accumulated`.
inline int TakeDueShots(float& accumulated, int rate, int available) {
    const float interval = ShotInterval(rate);
    const float due = std::min(std::floor(accumulated / interval), static_cast<float>(available));
    if (!(due >= 1)) {
        return 0;
    }
    // Not fmod, which can disagree with the division about a whole interval and hand the same shot out twice.
    accumulated = std::max(0.0F, accumulated - std::floor(accumulated / interval) * interval);
    return static_cast<int>(due);
}

}  // namespace VorunGames::DamageModel
