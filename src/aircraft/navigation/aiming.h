#pragma once

#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/intercept.h"
#include "aircraft/navigation/navigation_providers.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Navigation {

/// Steers for the point where the gun's bullets would meet the target, or straight on without one.
class Aiming final : public engine::Component, public Pool::IPoolElement, public IAimingProvider {
public:
    /// Of a bullet, relative to the aircraft.
    float speed = 690;
    float maxDistance = 1000;

    static void Describe(engine::TypeBuilder<Aiming>& type);

    bool enabled() const override { return Component::enabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }

    void OnLifecycleBegin() override;
    void OnDefaults() override;

private:
    void OnPhysicsStep() override;

    InterceptTracker m_tracker;
    engine::Ref<ITargetProvider> m_targetProvider;
    engine::Ref<IDestinationProvider> m_destinationProvider;
};

}  // namespace VorunGames::Navigation
