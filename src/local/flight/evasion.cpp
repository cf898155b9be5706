/*
 * Keeps the flight's destination moving, each frame from two noise samples or, low down, from a
 * fixed climb. Enabling it parks the navigation and saves its target.
 */
#include "local/flight/evasion.h"

#include "engine/core/noise.h"

using engine::Clock;
using engine::Routine;
using engine::Vec3;

void Evasion::Describe(engine::TypeBuilder<Evasion>& type) {
    type.Field("speed", &Evasion::speed).Field("minAlt", &Evasion::minAlt);
}

void Evasion::OnCreated() {
    m_flight = Find<AircraftFlight>();
    m_navigation = Find<Navigation>();
    m_seed = static_cast<float>(engine::Random::Integer(-1000, 1000));
}

void Evasion::OnEnabled() {
    m_savedTarget = m_navigation->target;
    m_navigation->SetEnabled(false);
}

void Evasion::OnDisabled() {
    m_navigation->SetEnabled(true);
    // Enabling the navigation clears its target, so the saved one has to go back after that.
    m_navigation->target = m_savedTarget;
}

void Evasion::OnFrame() {
    const float time = Clock::Now() * speed;
    // Swapping the arguments gives each axis its own track. A sample of 0.8 becomes -0.3, and -30
    // once scaled.
    const Vec3 jink{0.5F - engine::PerlinNoise(m_seed, time), 0.5F - engine::PerlinNoise(time, m_seed), 0};
    const Vec3 way = node().position().y > minAlt ? jink * 100.0F : engine::kUp + engine::kForward;
    m_flight->destination = node().position() + node().DirectionToWorld(way);
}

Routine Evasion::Process() {
    SetEnabled(!enabled());
    co_return;
}
