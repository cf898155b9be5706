#pragma once

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/system.h"

namespace engine {

/// Knows all that can be seen and all that sees, and works out each frame which renderers are in view. It needs no
/// graphics card; a Painter makes the picture from what it gathers.
class RenderSystem final : public System {
public:
    /// Each is forgotten once it is gone.
    void Add(Camera& camera) { m_cameras.emplace_back(camera); }
    void Add(Light& light) { m_lights.emplace_back(light); }
    void Add(Environment& environment) { m_environments.emplace_back(environment); }
    void Add(Renderer& renderer);

    /// Overlays are drawn in the order in which they were added.
    void AddOverlay(const Ref<Overlay>& overlay) { m_overlays.push_back(overlay); }

    /// See Texture::SendAhead. Take returns the pictures asked for since it was last called.
    void SendAhead(Texture& texture) { m_sentAhead.emplace_back(texture); }
    std::vector<Ref<Texture>> TakeSentAhead() { return std::exchange(m_sentAhead, {}); }

    Ref<Camera> mainCamera() const;
    Environment& environment();

    /// The brightest that is enabled, if any.
    Ref<Light> sun() const;

    /// Each replaces the contents of its last argument. Cameras come in their order, and all are enabled.
    void GatherCameras(std::vector<Ref<Camera>>& cameras) const;
    void GatherLamps(std::vector<Ref<Light>>& lamps) const;
    void GatherDraws(const Camera& camera, bool withShadows, DrawList& list);
    void GatherOverlays(TriangleBatch& batch) const;

    void Run(Stage stage) override;

private:
    void ForgetWhatIsGone();
    void UpdateVisibility();

    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<Light>> m_lights;
    std::vector<Ref<Environment>> m_environments;
    std::vector<Ref<Renderer>> m_renderers;
    std::vector<Ref<Overlay>> m_overlays;
    std::vector<Ref<Texture>> m_sentAhead;
    std::vector<std::pair<View, LayerMask>> m_views;
    Environment m_plainEnvironment;
};

}  // namespace engine
