#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "presentation/hud/ui_grid.h"

namespace VorunGames::UI {

/// Degrees above the horizon, in (-180, 180].
inline float PitchOf(const engine::Node& aircraft) {
    return engine::SignedDegrees(-aircraft.eulerAngles().x);
}

/// Feeds the grid on its node the pitch of its hub's aircraft.
class UIAttitudeController final : public Controls::AbstractControlTargetHandler {
    void OnPhysicsStep() override {
        if (m_transform) {
            Find<Grid::UIGrid>()->SetValue(PitchOf(*m_transform));
        }
    }

    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override {
        m_transform = target;
        SetEnabled(true);
    }

    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override {
        SetEnabled(false);
        m_transform = nullptr;
    }

    engine::Ref<engine::Node> m_transform;
};

}  // namespace VorunGames::UI
