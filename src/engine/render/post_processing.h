#pragma once

#include "engine/scene/system.h"

namespace engine {

/// Effects over the whole scene, but under the overlays. Each runs from 0, for none, to 1.
class PostProcessing final : public System {
public:
    bool active = true;

    float vignetteBlink = 0;  ///< Eyelids closing from above and below.
    float vignetteFade = 0;   ///< Darkness closing in from all round.
    float sepia = 0;
    float blur = 0;
};

}  // namespace engine
