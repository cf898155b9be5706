#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain_mesher.h"

namespace engine {

/// Draws a height map out to the horizon, wherever the camera goes. The ground is cut into square chunks that double
/// in size and halve in detail with distance. It lies at the world's origin, whatever its node's transform.
class Terrain final : public Renderer {
public:
    Ref<HeightMap> heightMap;
    Ref<Material> material;
    float viewDistance = 50000;

    /// How far the nearest chunks may stray from the height map, in metres.
    float tolerance = 2;

    static void Describe(TypeBuilder<Terrain>& type);

    void CheckContent() override;
    void OnDestroyed() override;
    Bounds worldBounds() const override;
    void Draw(const View& view, DrawList& list) override;

private:
    struct Chunk {
        int level;
        glm::ivec2 place;  ///< Counted in chunks of that level.
    };

    void Prepare();
    void DrawChunk(const Chunk& chunk, const View& view, DrawList& list);
    const Ref<Mesh>& MeshOf(const Chunk& chunk);
    int CellsAcross(int level) const;

    std::optional<TerrainMesher> m_mesher;

    /// By level and by place within one repetition of the map. Each is built when it is first seen.
    std::vector<std::vector<Ref<Mesh>>> m_meshes;
};

}  // namespace engine
