/*
 * Turns a target into a destination and a steering cone for the flight, anew in each physics step.
 * The step first announces a changed target, then chases it, and last records both positions for
 * the next lead. Other code steers by writing `target`; it is also dropped here when its node goes
 * inactive or the pilot loses consciousness.
 */
#include "local/flight/navigation.h"

#include "local/pilot/pilot_g_sense.h"

using engine::Node;
using engine::Ref;

void Navigation::Describe(engine::TypeBuilder<Navigation>& type) {
    type.Field("target", &Navigation::target)
        .Field("speed", &Navigation::speed)
        .Field("calculationDistanceThreshold", &Navigation::calculationDistanceThreshold)
        .Field("aimingSensivity", &Navigation::aimingSensivity)
        .Field("onTarget", &Navigation::onTarget);
}

void Navigation::OnCreated() {
    m_flight = Find<AircraftFlight>();
    m_initSensivityAngle = m_flight->torqueSensivityAngle;
    if (const Ref<PilotGSense> gSense = Find<PilotGSense>()) {
        gSense->onLostConscience.AddListener(engine::Bind(this, &Navigation::OnConscience));
    }
}

void Navigation::OnPhysicsStep() {
    if (!target) {
        target = {};  // One that is gone would still compare as itself.
    }
    // Compared once a step: of several writes between two steps, the last alone is announced.
    if (target != m_seenTarget) {
        m_seenTarget = target;
        onTarget.Invoke(m_seenTarget);
    }
    if (target) {
        Chase(*target);
    } else {
        m_flight->torqueSensivityAngle = m_initSensivityAngle;
    }
    m_tracker.Remember(node(), target);
}

void Navigation::Chase(const Node& chased) {
    const float distance = glm::distance(node().position(), chased.position());
    // With a threshold of 500, a target at 800 is flown at directly, and one at 400 is led with
    // `aimingSensivity`. With 0 it is led at every distance, but the cone stays the initial one.
    const bool tooFarToLead = calculationDistanceThreshold > 0 && distance > calculationDistanceThreshold;
    m_flight->destination =
        tooFarToLead ? chased.position() : m_tracker.InterceptPoint(node().position(), chased.position(), speed);
    m_flight->torqueSensivityAngle = distance < calculationDistanceThreshold ? aimingSensivity : m_initSensivityAngle;
    if (!chased.activeInHierarchy()) {
        target = {};
    }
}

void Navigation::OnConscience(bool conscious) {
    if (!conscious) {
        target = {};
    }
}
