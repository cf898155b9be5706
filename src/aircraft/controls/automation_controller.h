#pragma once

#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Controls {

/// One part of the computer pilot.
class IAutomationProvider {
public:
    virtual ~IAutomationProvider() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// Switches all parts of an aircraft's computer pilot: on request, and with its own enabled state.
class AutomationController final : public engine::Component, public Pool::IPoolElement {
public:
    static void Describe(engine::TypeBuilder<AutomationController>& type);

    void Enable();
    void Disable();

    void OnDeploy() override;
    void OnDefaults() override { SetEnabled(true); }

private:
    void OnEnabled() override { Enable(); }
    void OnDisabled() override { Disable(); }

    std::vector<engine::Ref<IAutomationProvider>> m_automations;
};

}  // namespace VorunGames::Controls
