#pragma once

#include "aircraft/damage/destruction_listener.h"
#include "engine/render/renderer.h"

namespace VorunGames::FXControllers {

/// Hides the intact model, with all that it shows, from the aircraft's destruction until its next activation.
class DestructionRendererSwitcher final : public DamageModel::DestructionListener {
public:
    void OnDeploy() override;
    void OnDefaults() override { Show(true); }

private:
    void OnDestruction(const DamageModel::Hit& /*hit*/) override { Show(false); }
    void Show(bool shown) const;

    std::vector<engine::Ref<engine::Renderer>> m_renderers;
};

}  // namespace VorunGames::FXControllers
