/*
 * Runs a boost as two timers in a row. Starting the activation timer raises the throttle, its
 * completion settles the throttle and starts the cooldown, and Activate is ignored while either
 * runs.
 */
#include "aircraft/flight/afterburner.h"

namespace VorunGames::Flight {

void Afterburner::Describe(engine::TypeBuilder<Afterburner>& type) {
    type.Field("power", &Afterburner::power)
        .Field("duration", &Afterburner::duration)
        .Field("cooldown", &Afterburner::cooldown)
        .Method("Activate", &Afterburner::Activate);
}

void Afterburner::Activate() {
    if (!IsActive() && !IsCooldown()) {
        activationTimer.Start(duration);
    }
}

void Afterburner::OnDeploy() {
    activationTimer.onStart.AddListener(engine::Bind(this, &Afterburner::OnBoostStart));
    activationTimer.onComplete.AddListener(engine::Bind(this, &Afterburner::OnBoostComplete));
}

void Afterburner::OnDefaults() {
    activationTimer.Rewind();
    cooldownTimer.Rewind();
}

void Afterburner::OnFrame() {
    activationTimer.Update();
    cooldownTimer.Update();
    // The comparison is exact, so the throttle provider must hand back the very value it was
    // given, or the boost would end at once.
    if (IsActive() && m_throttleProvider->Throttle() != power) {
        activationTimer.Complete();
    }
}

void Afterburner::OnBoostStart(float seconds) {
    m_throttleProvider->SetThrottle(power);
    m_onActivate.Invoke(seconds);
}

void Afterburner::OnBoostComplete(float seconds) {
    // A throttle set by someone else is kept: with a power of 1.3, a pilot's 0.5 ends the boost
    // early and stays 0.5, while an untouched 1.3 drops to 1. The cooldown follows in both cases.
    if (m_throttleProvider->Throttle() == power) {
        m_throttleProvider->SetThrottle(1);
    }
    m_onComplete.Invoke(seconds);
    cooldownTimer.Start(cooldown);
}

}  // namespace VorunGames::Flight
