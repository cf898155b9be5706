#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain_mesher.h"

namespace engine {

/// Draws a height map out to the horizon, wherever the camera goes, in one draw call. The ground lies where its map
/// says, wherever the node is. Its vertices have only positions: the material's shader does the rest.
class Terrain final : public Renderer {
public:
    Ref<HeightMap> heightMap;
    Ref<Material> material;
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
