#pragma once

#include "engine/physics/collider.h"
#include "local/hull/hull.h"

/// Completes a damage with the time and with what the cast struck, and hands it to every handler of that root.
void Strike(const engine::CastHit& hit, Hull::Damage damage);

/// The id of the first agent at or below the root of `part`. Throws when there is none.
int DealerOf(engine::Node& part);
