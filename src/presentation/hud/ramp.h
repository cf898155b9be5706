#pragma once

#include "engine/prelude.h"

namespace presentation {

/// Calls `apply` on `owner` in every frame with a value that moves evenly from one number to another, and ends on it.
template <class Owner>
engine::Routine Ramp(engine::Ref<Owner> owner, void (Owner::*apply)(float), float from, float to, float seconds) {
    const double start = engine::Clock::Now();
    while (engine::Clock::Now() < start + seconds) {
        ((*owner).*apply)(engine::Lerp(from, to, static_cast<float>(engine::Clock::Now() - start) / seconds));
        co_yield engine::NextFrame();
    }
    ((*owner).*apply)(to);
}

}  // namespace presentation
