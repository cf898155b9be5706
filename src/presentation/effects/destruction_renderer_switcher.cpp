/*
 * Gathers the renderers under the node at deployment, inactive ones included, so that showing and
 * hiding only walk a ready list.
 */
#include "presentation/effects/destruction_renderer_switcher.h"

namespace VorunGames::FXControllers {

void DestructionRendererSwitcher::OnDeploy() {
    m_renderers = node().FindAllInChildren<engine::Renderer>(engine::Search::IncludeInactive);
}

void DestructionRendererSwitcher::Show(bool shown) const {
    for (const engine::Ref<engine::Renderer>& renderer : m_renderers) {
        renderer->SetEnabled(shown);
    }
}

}  // namespace VorunGames::FXControllers
