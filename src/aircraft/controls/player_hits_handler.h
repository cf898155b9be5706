#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/damage/damage_providers.h"

namespace VorunGames::DamageModel {

/// Passes on the hits of whatever aircraft its hub holds.
class PlayerHitsHandler final : public Controls::AbstractControlTargetHandler, public IHitProvider {
public:
    /// What content does about each hit, such as flashing the screen.
    engine::Signal<> reactions;

    static void Describe(engine::TypeBuilder<PlayerHitsHandler>& type) {
        type.Field("reactions", &PlayerHitsHandler::reactions);
    }

    Utils::VorunEvent<Hit>& onHit() override { return m_onHit; }

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnHit(const Hit& hit) {
        m_onHit.Invoke(hit);
        reactions.Invoke();
    }

    Utils::VorunEvent<Hit> m_onHit;
    engine::Ref<IHitProvider> m_hitProvider;
};

}  // namespace VorunGames::DamageModel
