/*
 * Collects what one camera draws, then sorts small index records instead of the items themselves.
 * Sort splits the items into a solid and a blended list whose entries point back into the item
 * list, so it has to run after the last item is added and before either list is visited. It
 * appends to both lists, so Clear must come before the next round. Shadow casters are kept apart,
 * in the order they came.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/render/view.h"

namespace engine {
namespace {

/// From a point to the farthest corner of a box.
float FarDistance(const Vec3& point, const Bounds& bounds) {
    // Along each axis the far side lies at the distance to the middle plus the half size: from 0
    // to a box around 10 with extents of 2 that is 12.
    return glm::length(glm::abs(point - bounds.center) + bounds.extents());
}

}  // namespace

void DrawList::AddMesh(Mesh& mesh, Material& material, const Mat4& localToWorld) {
    AddMesh(mesh, {0, static_cast<std::uint32_t>(mesh.data().indices.size())}, material, localToWorld);
}

void DrawList::AddMesh(Mesh& mesh, const MeshPart& part, Material& material, const Mat4& localToWorld,
                       bool receivesShadows) {
    // The bounds are those of the part alone, so two parts of one mesh are sorted by their own
    // places.
    m_items.push_back({mesh, part, material, nullptr, localToWorld, Transformed(mesh.BoundsOf(part), localToWorld),
                       material.order, receivesShadows});
}

void DrawList::AddBatch(const TriangleBatch& batch, const Vec3& center, int order, const Mat4& localToWorld) {
    if (!batch.empty()) {
        // A batch carries no material, which is how Sort knows to put it among the blended things.
        m_items.push_back({.batch = &batch, .transform = localToWorld, .bounds = {center}, .order = order});
    }
}

void DrawList::AddShadowCaster(Mesh& mesh, const MeshPart& part, Material& material, const Mat4& localToWorld) {
    // Paint means nothing to a shadow, so parts that follow one another are drawn as one.
    if (!m_shadowCasters.empty()) {
        // Only the last caster is compared, so a different one in between ends the run. Indices 0
        // to 35 followed by a part of 12 that starts at 36 become one part of 48.
        Item& last = m_shadowCasters.back();
        if (last.mesh.get() == &mesh && last.part.firstIndex + last.part.indexCount == part.firstIndex &&
            last.transform == localToWorld && last.material->doubleSided == material.doubleSided) {
            last.part.indexCount += part.indexCount;
            return;
        }
    }
    // These bounds cover the whole mesh, so they still hold when later parts are joined to this
    // one.
    m_shadowCasters.push_back({.mesh = mesh,
                               .part = part,
                               .material = material,
                               .transform = localToWorld,
                               .bounds = Transformed(mesh.bounds(), localToWorld)});
}

void DrawList::Clear() {
    m_items.clear();
    m_solid.clear();
    m_blended.clear();
    m_shadowCasters.clear();
}

void DrawList::Sort(const Vec3& eye) {
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const Item& item = m_items[index];
        // A depth that is not a number would break the strict ordering that std::sort relies on,
        // so such an item is left undrawn.
        if (!IsFinite(item.bounds.center) || !IsFinite(item.bounds.size)) {
            continue;
        }
        if (item.material && item.material->blend == Blend::Opaque) {
            m_solid.push_back({item.order, FarDistance(eye, item.bounds), index});
        } else {
            // Negated so that an ascending sort puts the farthest first: -50 comes before -10.
            m_blended.push_back({item.order, -glm::distance(eye, item.bounds.center), index});
        }
    }
    std::sort(m_solid.begin(), m_solid.end());
    std::sort(m_blended.begin(), m_blended.end());
}

bool DrawList::Place::operator<(const Place& other) const {
    // The index settles ties, so equal items keep the order in which they were added.
    return std::tie(order, depth, item) < std::tie(other.order, other.depth, other.item);
}

}  // namespace engine
