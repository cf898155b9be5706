#pragma once

// What nearly every component or asset of the game needs.

#include "engine/content/clone.h"
#include "engine/content/type_builder.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/step.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"
