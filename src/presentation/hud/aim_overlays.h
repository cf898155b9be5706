#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/navigation_providers.h"
#include "engine/ui/rect_transform.h"

namespace VorunGames::UI {

/// A symbol that shows while the hub's aircraft attacks a target, and is enabled for just that long.
class AbstractAimOverlay : public Controls::AbstractControlTargetHandler {
protected:
    /// Asked only while there is a target. As a rule, that must be within range and lined up.
    virtual bool IsCalledFor() const { return m_distanceProvider->Current() && m_aligningProvider->Current(); }
    virtual void Show(bool shown) { SetEnabled(shown); }
    /// Each frame while it shows.
    virtual void Track(const engine::Node& /*aircraft*/, const engine::Node& /*target*/) {}

    const Navigation::IDestinationProvider& steering() const { return *m_destinationProvider; }

    void OnFrame() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

private:
    engine::Ref<engine::Node> Target() const { return m_targetProvider ? m_targetProvider->Current() : nullptr; }
    void Refresh() { Show(Target() && IsCalledFor()); }

    engine::Ref<engine::Node> m_controlTarget;
    engine::Ref<Navigation::IDestinationProvider> m_destinationProvider;
    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Ref<Navigation::IDistanceProvider> m_distanceProvider;
    engine::Ref<Navigation::IAligningProvider> m_aligningProvider;
};

/// Sits over the target plus the player's aim offset, and stretches from there to another element.
class UIAimingPointController final : public AbstractAimOverlay {
public:
    engine::Ref<engine::RectTransform> aimContainer;

    static void Describe(engine::TypeBuilder<UIAimingPointController>& type);

private:
    void Track(const engine::Node& aircraft, const engine::Node& target) override;
    void OnLateFrame() override;
};

/// The lead marker: where the bullets would be, had they been fired a while ago. It covers the target when they hit.
class UIAimMarkerController final : public AbstractAimOverlay {
    void Track(const engine::Node& aircraft, const engine::Node& target) override;
};

/// Tells the animator on its node whether the lead marker shows.
class UIAimMarkerAnimatorController final : public AbstractAimOverlay {
public:
    static constexpr std::string_view SHOW = "Show";

private:
    void Show(bool shown) override;
};

/// Feeds the gauge on its node the distance to the target, wherever that is.
class UIAimDistanceController final : public AbstractAimOverlay {
    bool IsCalledFor() const override { return true; }
    void Track(const engine::Node& aircraft, const engine::Node& target) override;
};

}  // namespace VorunGames::UI
