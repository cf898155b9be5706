#pragma once

#include "engine/engine.h"

namespace app {

/// The options that make an engine run Aerovanta: all of its types, and its version.
engine::EngineOptions GameOptions();

}  // namespace app
