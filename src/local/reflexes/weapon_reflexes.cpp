/*
 * Turns three conditions into delayed weapon commands: a target in gun range, a locked target
 * beyond it, and an infrared threat. Each step method compares its condition with the stored
 * previous value and calls React on a change, so a steady condition doesn't restart the delay.
 */
#include "local/reflexes/weapon_reflexes.h"

#include "foundation/execution_order.h"

using engine::Routine;

// Its execution order puts it after the navigation, whose destination it judges.
void AutoGun::Describe(engine::TypeBuilder<AutoGun>& type) {
    type.Base<Reflex>().ExecutionOrder(VorunGames::Order::kAfterDefault);
}

void AutoGun::OnCreated() {
    Reflex::OnCreated();
    m_shooter = FindInChildren<Shooter>();
}

void AutoGun::OnPhysicsStep() {
    if (unconscious()) {
        StopAllRoutines();
        m_shooter->Disable();
        return;
    }
    const bool aimed =
        PointsAtLiveTarget() && m_flight->DistanceToDestination() < m_navigation->calculationDistanceThreshold;
    // Both edges react, so a target lost during the delay replaces the pending Activate with a
    // Disable.
    if (std::exchange(m_aimed, aimed) != aimed) {
        React([this, aimed] { aimed ? m_shooter->Activate() : m_shooter->Disable(); });
    }
}

void AutoLaunch::Describe(engine::TypeBuilder<AutoLaunch>& type) {
    type.Base<Reflex>().Field("maxDelayBetweenLaunch", &AutoLaunch::maxDelayBetweenLaunch);
}

void AutoLaunch::OnCreated() {
    Reflex::OnCreated();
    m_launcher = FindInChildren<Launcher>();
}

void AutoLaunch::OnLateFrame() {
    if (unconscious()) {
        StopAllRoutines();
        // StopAllRoutines also ends Block, which then can't clear the flag itself.
        m_blocked = false;
        return;
    }
    const bool wasAimed = std::exchange(m_aimed, IsAimed());
    // While m_blocked is set IsAimed is false, so no new React can stop Block. Once it clears, a
    // target still aimed at counts as a new rising edge.
    if (m_aimed && !wasAimed) {
        React([this] {
            StartRoutine(Block());
            m_launcher->Launch();
        });
    }
}

bool AutoLaunch::IsAimed() const {
    if (m_blocked || m_radar->status != Radar::Status::locked || !m_launcher->activeMissiles.empty()) {
        return false;
    }
    const float distance = m_flight->DistanceToDestination();
    return PointsAtLiveTarget() && distance > m_navigation->calculationDistanceThreshold &&
           distance < m_radar->distance;
}

Routine AutoLaunch::Block() {
    m_blocked = true;
    co_yield engine::Seconds(maxDelayBetweenLaunch);
    m_blocked = false;
}

void AutoCounterMeasure::OnCreated() {
    Reflex::OnCreated();
    m_dispenser = FindInChildren<CounterMeasure>();
}

void AutoCounterMeasure::OnLateFrame() {
    if (unconscious()) {
        StopAllRoutines();
        m_dispenser->Disable();
        return;
    }
    // A dispenser that ran empty stays activated, which keeps this false and starts no further
    // reaction.
    const bool threatened = !m_dispenser->IsActivated() && m_radar->HasThreat(Radar::Type::IR);
    if (!std::exchange(m_threatened, threatened) && threatened) {
        React([this] { m_dispenser->Activate(); });
    }
}
