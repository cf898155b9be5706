#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace bench {

/// The first active node of that name below `parent`, depth first.
engine::Ref<engine::Node> FindActive(engine::Node& parent, std::string_view name);

/// Clicks a button as a tap would. A path's first name is searched for, the rest is below it. False when there is no
/// such button.
bool Click(engine::Engine& game, std::string_view path);

/// A scene or an asset is on its way in.
bool Loading();

bool IsLoaded(std::string_view scene);

/// The black that a scene's first frames are drawn under (its fade-in's) is there and still opaque.
bool Covered(engine::Node& parent);

}  // namespace bench
