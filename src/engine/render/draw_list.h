#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/triangle_batch.h"

namespace engine {

/// What one camera draws in one frame. Renderers add to it in any order.
class DrawList {
public:
    /// A part of a mesh with its material, or else a batch.
    struct Item {
        Ref<Mesh> mesh;
        MeshPart part;
        Ref<Material> material;
        const TriangleBatch* batch = nullptr;
        Mat4 transform;
        Bounds bounds;
        int order = 0;
        bool receivesShadows = true;
    };

    void AddMesh(Mesh& mesh, Material& material, const Mat4& localToWorld);
    void AddMesh(Mesh& mesh, const MeshPart& part, Material& material, const Mat4& localToWorld,
                 bool receivesShadows = true);

    /// The batch is read later, before the next camera's turn. `center` places it among the other blended things.
    void AddBatch(const TriangleBatch& batch, const Vec3& center, int order = 0, const Mat4& localToWorld = Mat4(1));

    void AddShadowCaster(Mesh& mesh, const MeshPart& part, Material& material, const Mat4& localToWorld);

    void Clear();

    /// By order; then solid things from near to far by the far side of their bounds, so that hidden pixels cost
    /// little, and blended ones from far to near. By the far side, a room's floor and shell, which lie close round the
    /// eye, come after what stands in them.
    void Sort(const Vec3& eye);

    template <class Visit>
    void ForEachSolid(Visit&& visit) const {
        ForEach(m_solid, visit);
    }
    template <class Visit>
    void ForEachBlended(Visit&& visit) const {
        ForEach(m_blended, visit);
    }
    const std::vector<Item>& shadowCasters() const { return m_shadowCasters; }

private:
    struct Place {
        int order = 0;
        float depth = 0;
        std::size_t item = 0;

        bool operator<(const Place& other) const;
    };

    template <class Visit>
    void ForEach(const std::vector<Place>& places, Visit& visit) const {
        for (const Place& place : places) {
            visit(m_items[place.item]);
        }
    }

    std::vector<Item> m_items;
    std::vector<Place> m_solid;
    std::vector<Place> m_blended;
    std::vector<Item> m_shadowCasters;
};

}  // namespace engine
