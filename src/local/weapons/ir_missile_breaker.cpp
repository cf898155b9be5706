/*
 * Keeps the target while the radar reports a lock, and each frame without one tells the flight to
 * fly straight on.
 */
#include "local/weapons/ir_missile_breaker.h"

void IRMissileBreaker::OnCreated() {
    m_flight = Find<AircraftFlight>();
    Find<Radar>()->onStatus.AddListener(engine::Bind(this, &IRMissileBreaker::OnSeekerStatus));
}

void IRMissileBreaker::OnFrame() {
    if (!m_target) {
        m_flight->FlyStraightOn();
    }
}

void IRMissileBreaker::OnSeekerStatus(Radar::Status status) {
    m_target = status == Radar::Status::locked ? Find<Radar>()->target() : nullptr;
}
