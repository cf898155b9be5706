#pragma once

#include "local/radar/radar.h"

/// Flies a missile straight on while its seeker holds no lock.
class IRMissileBreaker final : public engine::Component {
private:
    void OnCreated() override;
    void OnFrame() override;

    void OnSeekerStatus(Radar::Status status);

    engine::Ref<AircraftFlight> m_flight;
    engine::Ref<engine::Node> m_target;
};
