/*
 * Runs the cycle of ready, active and recharging as two timed routines. Activate starts the first,
 * which ends by calling Deactivate, and that starts the second; an early Deactivate takes the same
 * path. The two public flags are the state that callers see, and both must be false before another
 * activation.
 */
#include "aircraft/flight/rechargable_activation.h"

namespace Log = engine::Log;

void RechargableActivation::Describe(engine::TypeBuilder<RechargableActivation>& type) {
    type.Field("activation", &RechargableActivation::activation)
        .Field("recharging", &RechargableActivation::recharging)
        .Method("Activate", &RechargableActivation::Activate)
        .Method("Deactivate", &RechargableActivation::Deactivate)
        .Method("OnDefaults", &RechargableActivation::OnDefaults);
}

float RechargableActivation::RechargingRemain() const {
    // A recharge of 5 seconds begun at time 10 has 3 left at time 12. The start time has meaning
    // only while IsRecharging is set.
    return IsRecharging ? recharging - (engine::Clock::Now() - m_startRechargingTime) : 0;
}

void RechargableActivation::Activate() {
    if (!IsReady()) {
        Log::Info("RechargableActivation: can't activate, isn't ready");
    } else if (!node().activeInHierarchy()) {
        Log::Info("RechargableActivation: can't activate, its scene object is not active");
    } else {
        StopAllRoutines();
        StartRoutine(Activation());
    }
}

void RechargableActivation::Deactivate() {
    if (!IsActive) {
        Log::Info("RechargableActivation: can't deactivate, isn't active");
        return;
    }
    IsActive = false;
    // Ends the pending wait of Activation, which would otherwise wake later and call Deactivate
    // again.
    StopAllRoutines();
    Log::Info("RechargableActivation: deactivation");
    // On an inactive node no recharge starts, so IsRecharging stays false and IsReady holds at
    // once.
    if (node().activeInHierarchy()) {
        StartRoutine(Recharging());
    } else {
        Log::Info("RechargableActivation: can't start recharging, its scene object is not active");
    }
}

void RechargableActivation::OnDefaults() {
    SetEnabled(true);
    IsActive = false;
    IsRecharging = false;
}

engine::Routine RechargableActivation::Activation() {
    Log::Info("RechargableActivation: start activation with time {}", activation);
    IsActive = true;
    co_yield engine::Seconds(activation);
    Log::Info("RechargableActivation: activation done");
    // Has to stay the last statement, because Deactivate stops all routines, this one included.
    Deactivate();
}

engine::Routine RechargableActivation::Recharging() {
    Log::Info("RechargableActivation: start recharging with time {}", recharging);
    IsRecharging = true;
    // Taken before the wait, so that RechargingRemain counts down from the full duration.
    m_startRechargingTime = engine::Clock::Now();
    co_yield engine::Seconds(recharging);
    IsRecharging = false;
    Log::Info("RechargableActivation: recharging complete");
}
