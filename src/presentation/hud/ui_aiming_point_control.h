#pragma once

#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/navigation_providers.h"
#include "presentation/hud/abstract_touch_control.h"

namespace VorunGames::UI {

/// A drag shifts the aim away from the target, by as much on screen as the finger has moved.
/// It is enabled from the beginning of a drag on, for as long as there is a target.
class UIAimingPointControl final : public AbstractTouchControl, public engine::IDragHandler {
public:
    float sensivity = 1;

    static void Describe(engine::TypeBuilder<UIAimingPointControl>& type);

    bool hearsWhileDisabled() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnFrame() override;
    void OnDisabled() override { ClearOffset(); }
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

    void Refresh() { SetEnabled(m_onDrag && m_targetProvider && m_targetProvider->Current()); }
    void ClearOffset();

    engine::Ref<Navigation::IDestinationProvider> m_destinationProvider;
    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Vec2 m_delta;  ///< In screen pixels.
    bool m_onDrag = false;
};

}  // namespace VorunGames::UI
