/*
 * Ties an aircraft's physics to a component's enabled state. Enabling and disabling both go
 * through Apply, which sets the body and raises the event with the new state, so other code can
 * switch or watch the aircraft through the interface alone.
 */
#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"
#include "foundation/events/vorun_event.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Controls {

class IActivationProvider {
public:
    virtual ~IActivationProvider() = default;

    virtual Utils::VorunEvent<bool>& onActivation() = 0;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

/// Holds a spawned aircraft still, its body kinematic, until it is enabled.
class ActivationController final : public engine::Component, public Pool::IPoolElement, public IActivationProvider {
public:
    Utils::VorunEvent<bool>& onActivation() override { return m_onActivation; }
    // Qualified, because a bare call would come back to this override without end.
    bool enabled() const override { return Component::enabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }

    // Apply dereferences this body, so it must be found before the first switch or OnDefaults.
    void OnDeploy() override { m_rigidBody = FindInChildren<engine::Rigidbody>(); }
    void OnDefaults() override;

private:
    void OnEnabled() override { Apply(true); }
    void OnDisabled() override { Apply(false); }
    void Apply(bool live);

    Utils::VorunEvent<bool> m_onActivation;
    engine::Ref<engine::Rigidbody> m_rigidBody;
};

}  // namespace VorunGames::Controls
