#pragma once

#include "aircraft/navigation/intercept.h"
#include "local/flight/aircraft_flight.h"

/// Holds the current target, and points the flight at it: from close by, at where a shot would meet it.
class Navigation final : public engine::Component {
public:
    engine::Ref<engine::Node> target;
    float speed = 0;                         ///< Of the projectile. 0 for a missile, which is its own.
    float calculationDistanceThreshold = 0;  ///< Within this the target is led; with 0, always.
    float aimingSensivity = 0;               ///< The flight's steering cone within that distance.

    /// In the physics step after `target` changed, also to none.
    engine::Signal<engine::Ref<engine::Node>> onTarget;

    static void Describe(engine::TypeBuilder<Navigation>& type);

private:
    void OnCreated() override;
    void OnEnabled() override { target = m_seenTarget = {}; }
    void OnPhysicsStep() override;

    void Chase(const engine::Node& chased);
    void OnConscience(bool conscious);

    engine::Ref<AircraftFlight> m_flight;
    engine::Ref<engine::Node> m_seenTarget;
    VorunGames::Navigation::InterceptTracker m_tracker;
    float m_initSensivityAngle = 0;
};
