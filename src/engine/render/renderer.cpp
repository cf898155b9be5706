/*
 * Lists a renderer while it is enabled and passes changes of its visibility on to its node's
 * components.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {

void Renderer::OnEnabled() {
    Service<RenderSystem>().Add(*this);
}

void Renderer::OnDisabled() {
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    if (std::exchange(m_visible, visible) == visible) {
        return;
    }
    // By index, since a hook may add a component.
    for (std::size_t i = 0; i < node().components().size() && node().activeInHierarchy(); ++i) {
        Guarded([&] { node().components()[i]->OnVisibilityChanged(visible); });
    }
}

}  // namespace engine
