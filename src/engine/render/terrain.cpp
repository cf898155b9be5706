/*
 * Turns a height map into at most two draw calls per view. Draw refills a single mesh, which lives
 * from OnCreated to OnDestroyed, through a mesher made on first use. Draw and worldBounds
 * dereference heightMap and material unchecked, so they rely on what CheckContent demands.
 */
#include "engine/render/terrain.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"

namespace engine {

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Field("heightMap", &Terrain::heightMap)
        .Field("material", &Terrain::material)
        .Field("farMaterial", &Terrain::farMaterial)
        .Field("viewDistance", &Terrain::viewDistance)
        .Field("tolerance", &Terrain::tolerance);
}

void Terrain::CheckContent() {
    // Written as a negated comparison so that a NaN tolerance fails too.
    if (!heightMap || !material || !(tolerance > 0)) {
        Fail("a terrain needs a height map, a material and a tolerance above 0");
    }
    if (farMaterial && !(material->GetFloat("uDetailReach") > 0)) {
        Fail("a terrain with a far material needs a material with a uDetailReach above 0");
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
    // With an infinite split no triangle counts as beyond it, so near equals count and the null
    // farMaterial below is never dereferenced.
    const float split = farMaterial ? material->GetFloat("uDetailReach") : INFINITY;
    std::size_t withinSplit = 0;
    m_mesh->Refill([&](MeshData& mesh) { withinSplit = m_mesher->Build(view, viewDistance, tolerance, split, mesh); });
    const Mat4 toWorld = glm::translate(Mat4(1), view.position());
    const auto count = static_cast<std::uint32_t>(m_mesh->data().indices.size());
    const auto near = static_cast<std::uint32_t>(withinSplit);
    // With 900 indices, 600 of them within the split, the calls take {0, 600} and {600, 300}.
    if (near > 0) {
        list.AddMesh(*m_mesh, {0, near}, *material, toWorld);
    }
    if (count > near) {
        list.AddMesh(*m_mesh, {near, count - near}, *farMaterial, toWorld);
    }
}

}  // namespace engine
