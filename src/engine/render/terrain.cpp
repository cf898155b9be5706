#include "engine/render/terrain.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kCellsAcrossSmallestChunk = 64;

/// A chunk gives way to its four quarters when the camera is nearer than this share of its width.
constexpr float kSplitDistance = 0.6F;

/// In tolerances of its own chunk: deep enough to reach a neighbour that is two levels coarser.
constexpr float kSkirtDepth = 12;

}  // namespace

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Field("heightMap", &Terrain::heightMap)
        .Field("material", &Terrain::material)
        .Field("viewDistance", &Terrain::viewDistance)
        .Field("tolerance", &Terrain::tolerance);
}

void Terrain::CheckContent() {
    if (!heightMap || !material) {
        Fail("a terrain needs a height map and a material");
    }
}

void Terrain::OnDestroyed() {
    for (const auto& level : m_meshes) {
        std::ranges::for_each(level, Destroy);
    }
}

Bounds Terrain::worldBounds() const {
    constexpr float kEndless = 1e9F;
    return Bounds::Between({-kEndless, 0, -kEndless}, {kEndless, heightMap->maxHeight(), kEndless});
}

void Terrain::Draw(const View& view, DrawList& list) {
    if (!m_mesher) {
        Prepare();
    }
    const Vec2 eye{view.position().x, view.position().z};
    const glm::ivec2 first(glm::floor((eye - viewDistance) / heightMap->period()));
    const glm::ivec2 last(glm::floor((eye + viewDistance) / heightMap->period()));
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            DrawChunk({static_cast<int>(m_meshes.size()) - 1, {x, z}}, view, list);
        }
    }
}

void Terrain::Prepare() {
    m_mesher.emplace(heightMap);
    for (int across = heightMap->side() / CellsAcross(0); across > 0; across /= 2) {
        m_meshes.emplace_back(static_cast<std::size_t>(across) * across);
    }
}

void Terrain::DrawChunk(const Chunk& chunk, const View& view, DrawList& list) {
    const float width = static_cast<float>(CellsAcross(chunk.level)) * heightMap->cellSize;
    const Vec3 corner = Vec3(chunk.place.x, 0, chunk.place.y) * width;
    const Bounds bounds = Bounds::Between(corner, corner + Vec3(width, heightMap->maxHeight(), width));
    const float distance = Distance(view.position(), bounds);
    if (distance > viewDistance || !view.Sees(bounds)) {
        return;
    }
    if (chunk.level == 0 || distance > width * kSplitDistance) {
        list.AddMesh(*MeshOf(chunk), *material, glm::translate(Mat4(1), corner));
        return;
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        DrawChunk({chunk.level - 1, chunk.place * 2 + glm::ivec2(quarter % 2, quarter / 2)}, view, list);
    }
}

const Ref<Mesh>& Terrain::MeshOf(const Chunk& chunk) {
    const int cells = CellsAcross(chunk.level);
    const int across = heightMap->side() / cells;
    const glm::ivec2 place = chunk.place & (across - 1);
    Ref<Mesh>& mesh = m_meshes[chunk.level][place.y * across + place.x];
    if (!mesh) {
        const float allowed = std::ldexp(tolerance, chunk.level);
        mesh = Mesh::Create(m_mesher->Build(place * cells, cells, allowed, allowed * kSkirtDepth));
    }
    return mesh;
}

int Terrain::CellsAcross(int level) const {
    return std::min(kCellsAcrossSmallestChunk, heightMap->side()) << level;
}

}  // namespace engine
