#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/frame_block.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/target.h"
#include "engine/render/shadow_box.h"

namespace engine::gl {

/// Draws what one camera sees: the sun's shadow map, solid things, the sky, and blended things.
class CameraPass {
public:
    explicit CameraPass(Gpu& gpu);

    /// Gathers what the camera sees and sends its shadow map. `outputScale` is the value that stands for white in the
    /// target. Other pictures may be drawn before the scene itself.
    void Prepare(const Camera& camera, float outputScale);
    /// The scene that Prepare gathered, for the same camera.
    void Draw(const Camera& camera, const SceneTarget& target);

private:
    void DrawShadows();
    /// Whether the shadow map still holds what DrawShadows would draw: the same casters where they were, in a box at
    /// the same place. A still scene, such as the hangar's jet on its pedestal, draws its shadows once.
    bool ShadowsHold() const;
    /// Depth always; the colour where asked and the camera's clear mode wants it.
    void Clear(const Camera& camera, bool color) const;
    /// Whether the sky will be drawn over all that the solids leave.
    bool SkyCovers(const Ref<Material>& sky);
    void DrawSky(const View& view, const Material& sky);
    void DrawMesh(const DrawList::Item& item);
    void DrawBatches(float targetScale);
    const Program* Use(const Material& material, Features features);
    Mat4 FromCamera(Mat4 localToWorld) const;

    /// Lets depth run from 0 to 1 without a detour through -1, where the driver can. See View::ToClipSpace.
    void SetExactDepth(bool exact) const;

    Gpu& m_gpu;
    void (*m_clipControl)(unsigned, unsigned) = nullptr;
    Name m_frameBuffer{Name::Kind::Buffer};
    /// Made when the shadows are first drawn, and again for each drawing on a software rasteriser: see DrawShadows.
    std::optional<Target> m_shadowMap;

    std::optional<View> m_view;
    DrawList m_list;
    std::vector<Ref<Light>> m_lamps;
    FrameBlock m_frame;
    std::optional<ShadowBox> m_shadowBox;

    /// What the shadow map was last drawn of.
    struct DrawnCaster {
        Ref<Mesh> mesh;
        int revision = 0;
        MeshPart part;
        Mat4 transform;
        bool doubleSided = false;
    };
    std::vector<DrawnCaster> m_drawnCasters;
    std::optional<ShadowBox> m_drawnBox;
    TriangleBatch m_batches;  ///< Those that have followed one another since the last mesh.
};

}  // namespace engine::gl
