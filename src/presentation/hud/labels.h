#pragma once

#include "engine/prelude.h"

namespace VorunGames::Labels {

/// Marks the node under which an aircraft's visible meshes lie.
class GeometryLabel final : public engine::Component {};

/// Marks an aircraft's gun holder. The asset that is loaded under it gives the gun its name.
class GunLabel final : public engine::Component {};

}  // namespace VorunGames::Labels
