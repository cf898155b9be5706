#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Switches all the meshes of a model between their two levels of detail at once, so that no seam opens between them.
class DetailGroup final : public Component {
public:
    static void Describe(TypeBuilder<DetailGroup>& type);

    float size = 1;            ///< Of the model, in its own metres.
    float coarseBelow = 0.1F;  ///< The share of the screen's height under which the model is coarse.

    bool IsCoarseFrom(const View& view) const;
};

/// Draws a mesh at its node. What would cover about a pixel is not seen.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Mesh> mesh;

    /// Shared, one for each slot that the parts of the meshes name. A part without one is not drawn.
    std::vector<Ref<Material>> materials;

    bool castShadows = true;
    /// Off for what no shadow can reach, such as a room's floor far from anything that casts one: looking a shadow up
    /// is a good part of the cost of a lit pixel.
    bool receiveShadows = true;

    /// While the group is coarse this stands in for `mesh`; if it is empty, nothing does.
    Ref<DetailGroup> detailGroup;
    Ref<Mesh> coarseMesh;

    Bounds worldBounds() const override;
    bool IsSeenFrom(const View& view) const override;
    void Draw(const View& view, DrawList& list) override;
    void DrawShadow(const View& view, float shadowDistance, DrawList& list) override;

private:
    const Ref<Mesh>& MeshFor(const View& view) const;
    Ref<Material> MaterialOf(const MeshPart& part) const;
};

}  // namespace engine
