#pragma once

// The components that a user interface is made of.

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"

namespace engine {

class Catalog;
class World;

/// Needs the input and the rendering installed.
void InstallUi(World& world, Catalog& catalog);

}  // namespace engine
