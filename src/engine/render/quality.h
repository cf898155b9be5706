#pragma once

#include <optional>

#include "engine/scene/system.h"

namespace engine {

/// What the picture may cost. Every change shows in the next frame.
class Quality final : public System {
public:
    /// The scene's resolution as a share of the screen's. Overlays always get the whole.
    float renderScale = 1;

    /// Whether light brighter than white is kept and rolled off, or simply cut.
    bool hdr = true;

    /// Whether edges are smoothed by several samples to a pixel, or by a cheaper filter in post-processing. Unless set,
    /// only a graphics card gets the samples: they would double the cost of a software rasteriser's frame.
    std::optional<bool> multisampling;

    /// Of the sun.
    bool shadows = true;

    /// The finest level of detail in use; at 1 everything is coarse.
    int maximumLod = 0;

    /// How often the scene's textures are halved.
    int textureLimit = 0;
};

}  // namespace engine
