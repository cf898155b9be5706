#pragma once

#include "aircraft/damage/damage_providers.h"
#include "presentation/hud/abstract_touch_control.h"

namespace VorunGames::UI {

/// The gun button. It fires once a finger has rested on it for `delay` seconds, and until that lifts.
class UIGunControl final : public AbstractTouchControl, public engine::IPressHandler, public engine::IDragHandler {
public:
    float delay = 0.3F;
    float activationTapSpot = 0.05F;

    static void Describe(engine::TypeBuilder<UIGunControl>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

    /// A block does not take a firing gun out of the player's hand.
    bool Answers() const { return m_shootingProvider && (!block() || m_shootingProvider->IsShooting()); }
    engine::Routine Delay();

    engine::Ref<DamageModel::IShootingProvider> m_shootingProvider;
    engine::Vec2 m_lastTapPosition;
    float m_wait = 0;
    bool m_pulled = false;  ///< This control holds the gun's trigger.
};

}  // namespace VorunGames::UI
