#pragma once

#include "engine/render/triangle_batch.h"

namespace engine {

/// Something drawn over the finished scene, at the screen's full resolution. See RenderSystem::AddOverlay.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Positions are screen pixels from the bottom left. Called only when a picture is made.
    virtual void DrawOverlay(TriangleBatch& batch) = 0;
};

}  // namespace engine
