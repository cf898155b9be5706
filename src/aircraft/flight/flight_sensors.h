#pragma once

#include "aircraft/flight/flight.h"
#include "aircraft/navigation/navigation_providers.h"

namespace VorunGames::Flight {

/// Narrows the flight model's steering cone while the distance sensor reports its target in range.
class FlightControlSensivityAimingModeSwincher final : public engine::Component, public Pool::IPoolElement {
public:
    float aimingSensivityAngle = 0;

    static void Describe(engine::TypeBuilder<FlightControlSensivityAimingModeSwincher>& type);

    void OnLifecycleBegin() override;
    void OnDefaults() override { m_initSensivityAngle = m_flight->torqueSensivityAngle; }
    void OnLifecycleComplete() override;

private:
    void OnDistance(bool inRange);

    engine::Ref<Flight> m_flight;
    engine::Ref<Navigation::IDistanceProvider> m_distanceProvider;
    float m_initSensivityAngle = 0;
};

/// Carries the aircraft's loss-of-control event.
class GSesor final : public engine::Component, public ILossControlProvider {
public:
    Utils::VorunEvent<bool>& onLossControl() override { return m_onLossControl; }

private:
    Utils::VorunEvent<bool> m_onLossControl;
};

}  // namespace VorunGames::Flight
