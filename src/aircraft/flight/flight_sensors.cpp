/*
 * Listens to the distance sensor and swaps the flight model's torqueSensivityAngle between the
 * aiming value and the one recorded by OnDefaults.
 */
#include "aircraft/flight/flight_sensors.h"

namespace VorunGames::Flight {

using Switcher = FlightControlSensivityAimingModeSwincher;

void Switcher::Describe(engine::TypeBuilder<Switcher>& type) {
    type.Field("aimingSensivityAngle", &Switcher::aimingSensivityAngle);
}

void Switcher::OnLifecycleBegin() {
    // The search includes inactive nodes, so the flight model is found even before its node is
    // switched on.
    m_flight = FindInParents<Flight>(engine::Search::IncludeInactive);
    m_distanceProvider = FindInParents<Navigation::IDistanceProvider>();
    m_distanceProvider->onDistance().AddListener(engine::Bind(this, &Switcher::OnDistance));
}

void Switcher::OnLifecycleComplete() {
    m_distanceProvider->onDistance().RemoveListener(engine::Bind(this, &Switcher::OnDistance));
}

void Switcher::OnDistance(bool inRange) {
    // OnDefaults has to run before the first out-of-range report, or the angle written here is the
    // initial 0.
    m_flight->torqueSensivityAngle = inRange ? aimingSensivityAngle : m_initSensivityAngle;
}

}  // namespace VorunGames::Flight
