#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain_mesher.h"

namespace engine {

/// Draws a height map out to the horizon, wherever the camera goes. The ground lies where its map says, wherever the
/// node is. Its vertices have only positions: the material's shader does the rest.
///
/// Detail that only shows nearby may still cost every pixel out to the horizon, as it does a software rasteriser. So
/// with a far material the ground is drawn in two calls: the material's up to its `uDetailReach`, over which its
/// shader fades the detail out, and the far material's beyond it, with a shader that has none.
class Terrain final : public Renderer {
public:
    Ref<HeightMap> heightMap;
    Ref<Material> material;
    Ref<Material> farMaterial;
    float viewDistance = 50000;

    /// How far the near ground may seem to stray from the map, as a share of the screen's height.
    float tolerance = 0.004F;

    static void Describe(TypeBuilder<Terrain>& type);

    void CheckContent() override;
    void OnCreated() override;
    void OnDestroyed() override;
    Bounds worldBounds() const override;
    void Draw(const View& view, DrawList& list) override;

private:
    std::optional<TerrainMesher> m_mesher;  ///< Made for the first picture: a run without any does not pay for it.
    Ref<Mesh> m_mesh;
};

}  // namespace engine
