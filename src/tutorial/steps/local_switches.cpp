/*
 * Steps that change an aircraft of the local stack and leave the change in place when they end.
 * Two of them alternate between runs: one flips a flag kept on the pilot, the other a flag kept in
 * the step itself.
 */
#include "tutorial/steps/local_switches.h"

#include "local/flight/navigation.h"
#include "local/pilot/pilot_g_sense.h"
#include "local/reflexes/weapon_reflexes.h"

using engine::Routine;

void AntiLostConsciousness::Describe(engine::TypeBuilder<AntiLostConsciousness>& type) {
    type.Field("target", &AntiLostConsciousness::target);
}

Routine AntiLostConsciousness::Process() {
    PilotGSense& pilot = *target->Find<PilotGSense>();
    // The state lives on the pilot, so anything else that writes this flag also decides what the
    // next run does.
    pilot.ignoreLostConscience = !pilot.ignoreLostConscience;
    co_return;
}

void AutolaunchActivator::Describe(engine::TypeBuilder<AutolaunchActivator>& type) {
    type.Field("target", &AutolaunchActivator::target);
}

Routine AutolaunchActivator::Process() {
    // Only switches on, so running it again is harmless to the result.
    target->Find<AutoLaunch>()->SetEnabled(true);
    co_return;
}

void ThrottleSetter::Describe(engine::TypeBuilder<ThrottleSetter>& type) {
    type.Field("flight", &ThrottleSetter::flight).Field("target", &ThrottleSetter::target);
}

Routine ThrottleSetter::Process() {
    flight->throttle = target;
    co_return;
}

void TargetBreaker::Describe(engine::TypeBuilder<TargetBreaker>& type) {
    type.Field("target", &TargetBreaker::target);
}

Routine TargetBreaker::Process() {
    target->Find<Navigation>()->target = nullptr;
    target->Find<AircraftFlight>()->FlyStraightOn();
    co_yield engine::NextFrame();
}

void PlayerCounreMeasureConfigurator::Describe(engine::TypeBuilder<PlayerCounreMeasureConfigurator>& type) {
    type.Field("cmTarget", &PlayerCounreMeasureConfigurator::cmTarget)
        .Field("target", &PlayerCounreMeasureConfigurator::target);
}

Routine PlayerCounreMeasureConfigurator::Process() {
    m_activated = !m_activated;
    // The first run sets (10, 10, 70), the second (30, 10, 90), and so on in turn. Both sets are
    // fixed here, not read from the aircraft.
    target->Find<AircraftFlight>()->angularVelocity = m_activated ? engine::Vec3(10, 10, 70) : engine::Vec3(30, 10, 90);
    // The run that restores the faster turn leaves the navigation's target as it finds it.
    if (m_activated) {
        target->Find<Navigation>()->target = cmTarget;
    }
    co_yield engine::NextFrame();
}
