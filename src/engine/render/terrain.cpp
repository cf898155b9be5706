#include "engine/render/terrain.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"

namespace engine {

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Field("heightMap", &Terrain::heightMap)
        .Field("material", &Terrain::material)
        .Field("viewDistance", &Terrain::viewDistance)
        .Field("tolerance", &Terrain::tolerance);
}

void Terrain::CheckContent() {
    if (!heightMap || !material || !(tolerance > 0)) {
        Fail("a terrain needs a height map, a material and a tolerance above 0");
    }
}

void Terrain::OnCreated() {
    m_mesh = Mesh::Create({});
}

void Terrain::OnDestroyed() {
    Destroy(m_mesh);
}

Bounds Terrain::worldBounds() const {
    constexpr float kEndless = 1e9F;
    return Bounds::Between({-kEndless, 0, -kEndless}, {kEndless, heightMap->maxHeight(), kEndless});
}

void Terrain::Draw(const View& view, DrawList& list) {
    if (!m_mesher) {
        m_mesher.emplace(heightMap);
    }
    m_mesh->Refill([&](MeshData& mesh) { m_mesher->Build(view, viewDistance, tolerance, mesh); });
    list.AddMesh(*m_mesh, *material, glm::translate(Mat4(1), view.position()));
}

}  // namespace engine
