#pragma once

#include <memory>

#include "engine/render/cloud_impostors.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Cumulus all over the sky, in one draw call. The renderers on its children stand in for the clouds: the box of each
/// is heaped with puffs that face the camera, and the whole pattern repeats without end.
class CloudLayer final : public Renderer {
public:
    Ref<Material> material;  ///< Its texture holds four puffs, two by two.
    float period = 20000;
    float viewDistance = 30000;
    /// Clouds further away than this are drawn as one picture each, repainted now and then; 0 keeps them all puffs.
    float impostorsFrom = 0;

    static void Describe(TypeBuilder<CloudLayer>& type);

    void CheckContent() override;
    void OnStarted() override;
    void OnDestroyed() override;
    Bounds worldBounds() const override;
    void Draw(const View& view, DrawList& list) override;

private:
    struct Puff {
        Vec3 offset;  ///< From the middle of the cloud's base.
        float radius;
        int picture;
    };

    struct Cloud {
        Bounds bounds;
        std::vector<Puff> puffs;  ///< The largest first.

        Vec3 base() const { return {bounds.center.x, bounds.min().y, bounds.center.z}; }
    };

    /// A far cloud whose picture is drawn in its place, or is due to be painted.
    struct FarCloud {
        CloudImpostors::Key key;
        float distance;
        float staleness;
    };

    struct SeenPuff {
        const Cloud* cloud;
        const Puff* puff;
        Vec3 fromEye;
        float distance;
        float opacity;
        float pixels;  ///< Its radius on the screen.
    };

    static Cloud Heap(const Bounds& bounds);
    static void AddQuad(const SeenPuff& seen, MeshData& mesh);
    void Gather(const CloudImpostors::Key& key, const View& view);
    void GatherPuffs(const Cloud& cloud, const Vec3& shift, const View& view, std::vector<SeenPuff>& seen) const;
    void PaintImpostors(const View& view);
    void Paint(const CloudImpostors::Key& key, const View& view);
    void DrawImpostors(const View& view, DrawList& list);
    Vec3 Shift(const CloudImpostors::Key& key) const;

    std::vector<Cloud> m_clouds;
    std::vector<SeenPuff> m_seen;
    Ref<Mesh> m_mesh;
    std::unique_ptr<CloudImpostors> m_impostors;
    Ref<Material> m_impostorMaterial;
    Ref<Mesh> m_cardMesh;
    std::vector<FarCloud> m_far;
    std::vector<FarCloud> m_stale;
    std::vector<SeenPuff> m_painted;
    std::vector<CloudImpostors::Puff> m_paintedPuffs;
};

}  // namespace engine
