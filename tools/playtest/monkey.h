#pragma once

#include "playtest/script.h"

namespace playtest {

/// The monkey step: random taps, holds and drags over the whole screen, half of them from a button that is chosen at
/// random, however small it is, with now and then a flurry of taps or two fingers at once. With `buttons`, it only
/// taps buttons. It stops as soon as its `until` holds, and fails when that takes longer than its seconds. Each step
/// has a generator of its own, seeded by --seed, so the game's chance stays as the seed made it and a repeated step
/// goes on where it left off.
Action ReadMonkey(const Language& language, const engine::Value& map);

}  // namespace playtest
