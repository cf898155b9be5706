/*
 * Decides whether a mesh is drawn from a view, at which level of detail, and with which materials.
 * MeshFor makes the choice of level for seeing, drawing and shadows alike, so the three agree
 * within a view.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/type_builder.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

constexpr float kLeastPixels = 1.2F;

}  // namespace

void DetailGroup::Describe(TypeBuilder<DetailGroup>& type) {
    type.Field("size", &DetailGroup::size).Field("coarseBelow", &DetailGroup::coarseBelow);
}

bool DetailGroup::IsCoarseFrom(const View& view) const {
    // Measured from the group's node, so that all its renderers get one answer. The z scale stands
    // for all three. A size of 2 at 50 pixels a metre covers 100 pixels, which is coarse on a
    // screen 1080 high, where the limit is 108.
    const float pixels =
        size * std::abs(node().scale().z) * view.PixelsPerMetre(glm::distance(view.position(), node().position()));
    return Service<Quality>().maximumLod > 0 || pixels < coarseBelow * view.screenSize().y;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::materials)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Field("detailGroup", &MeshRenderer::detailGroup)
        .Field("coarseMesh", &MeshRenderer::coarseMesh);
}

Bounds MeshRenderer::worldBounds() const {
    // Measures the fine mesh even while the coarse one is shown.
    return Transformed(mesh ? mesh->bounds() : Bounds(), node().LocalToWorld());
}

bool MeshRenderer::IsSeenFrom(const View& view) const {
    if (!MeshFor(view)) {
        return false;
    }
    const Bounds bounds = worldBounds();
    return view.Sees(bounds) &&
           glm::length(bounds.size) * view.PixelsPerMetre(Distance(view.position(), bounds)) >= kLeastPixels;
}

void MeshRenderer::Draw(const View& view, DrawList& list) {
    // Relies on IsSeenFrom having been true for this view, as there may be no mesh otherwise.
    Mesh& shown = *MeshFor(view);
    const Mat4 localToWorld = node().LocalToWorld();
    for (const MeshPart& part : shown.data().parts) {
        if (const Ref<Material> material = MaterialOf(part)) {
            list.AddMesh(shown, part, *material, localToWorld, receiveShadows);
        }
    }
}

void MeshRenderer::DrawShadow(const View& view, float shadowDistance, DrawList& list) {
    const Ref<Mesh>& shown = MeshFor(view);
    if (!castShadows || !shown) {
        return;
    }
    const Bounds bounds = worldBounds();
    // Does not ask whether the view sees the bounds, since a thing outside it can still throw a
    // shadow into it. What is as large as the shadow distance casts none.
    if (glm::length(bounds.size) < shadowDistance && Distance(view.position(), bounds) < shadowDistance) {
        for (const MeshPart& part : shown->data().parts) {
            if (const Ref<Material> material = MaterialOf(part); material && material->blend == Blend::Opaque) {
                list.AddShadowCaster(*shown, part, *material, node().LocalToWorld());
            }
        }
    }
}

const Ref<Mesh>& MeshRenderer::MeshFor(const View& view) const {
    // Returns a reference to a member, which may be empty.
    return detailGroup && detailGroup->IsCoarseFrom(view) ? coarseMesh : mesh;
}

Ref<Material> MeshRenderer::MaterialOf(const MeshPart& part) const {
    return part.materialSlot < materials.size() ? materials[part.materialSlot] : nullptr;
}

}  // namespace engine
