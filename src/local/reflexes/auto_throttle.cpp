/*
 * Chooses a mode each frame from the angle to the destination and passes the resulting action to
 * React. Throttle is set only when the mode changes, while the afterburner is considered on every
 * frame of its mode, since distance and readiness can change meanwhile.
 */
#include "local/reflexes/auto_throttle.h"

void AutoThrottle::Describe(engine::TypeBuilder<AutoThrottle>& type) {
    type.Base<Reflex>()
        .Field("maneuverableThreshold", &AutoThrottle::maneuverableThreshold)
        .Field("afterburnerThreshold", &AutoThrottle::afterburnerThreshold);
}

void AutoThrottle::OnEnabled() {
    mode = Mode::fullSpeed;
    m_afterburnerPending = false;
}

void AutoThrottle::OnFrame() {
    const Mode wanted = m_navigation->target ? ModeForTarget() : Mode::fullSpeed;
    const bool changed = std::exchange(mode, wanted) != wanted;
    if (mode == Mode::afterburner) {
        ConsiderAfterburner();
    } else if (changed) {
        ReactWithThrottle();
    }
}

AutoThrottle::Mode AutoThrottle::ModeForTarget() const {
    const float angle = m_flight->AngleToDestination();
    // With thresholds of 10 and 40, an angle of 5 gives afterburner, 25 full speed and 60 the
    // slower mode. Exactly 10 or 40 is full speed.
    if (angle < afterburnerThreshold) {
        return Mode::afterburner;
    }
    return angle > maneuverableThreshold ? Mode::maneurable : Mode::fullSpeed;
}

void AutoThrottle::ReactWithThrottle() {
    m_afterburnerPending = false;
    // The throttle is worked out now and captured, so a later change of mode does not alter this
    // reaction.
    React([this, throttle = mode == Mode::maneurable ? 0.5F : 1.0F] { m_flight->throttle = throttle; });
}

void AutoThrottle::ConsiderAfterburner() {
    const float distance = glm::distance(node().position(), m_navigation->target->position());
    if (distance > m_navigation->calculationDistanceThreshold && !m_afterburnerPending &&
        m_flight->afterburnerStatus == AircraftFlight::AfterburnerStatus::ready) {
        // Keeps the following frames from asking again until the reaction has run or the throttle
        // reaction clears it.
        m_afterburnerPending = true;
        React([this] {
            m_afterburnerPending = false;
            m_flight->Afterburner();
        });
    }
}
