/*
 * Reads the aircraft once per late frame and turns its state into HUD text, engine sound and
 * animator triggers, without writing back to it. Text and sound are refreshed from current values,
 * while AnnounceChanges compares against the last shown state so that a trigger or one-shot sound
 * fires only on a change.
 */
#include "aircraft/flight/aircraft_view.h"

namespace {

/// Stores the state, and tells whether it has just come on.
bool CameOn(bool& shown, bool state) {
    // The state is stored on every call, so going off re-arms the next coming on: false, true,
    // true, false, true reports the second and fifth.
    return !std::exchange(shown, state) && state;
}

}  // namespace

void AircraftView::Describe(engine::TypeBuilder<AircraftView>& type) {
    type.Field("aircraft", &AircraftView::aircraft)
        .Field("throttleAnimator", &AircraftView::throttleAnimator)
        .Field("throttleValue", &AircraftView::throttleValue)
        .Field("throttleValueFormat", &AircraftView::throttleValueFormat)
        .Field("throttleCooldown", &AircraftView::throttleCooldown)
        .Field("throttleCooldownFormat", &AircraftView::throttleCooldownFormat)
        .Field("afterburnerActiveAudio", &AircraftView::afterburnerActiveAudio)
        .Field("afterburnerReadyAudio", &AircraftView::afterburnerReadyAudio)
        .Field("compressorAudio", &AircraftView::compressorAudio)
        .Field("nozzleAudio", &AircraftView::nozzleAudio)
        .Field("compressorPitch", &AircraftView::compressorPitch)
        .Field("nozzleVolume", &AircraftView::nozzleVolume);
}

void AircraftView::OnLateFrame() {
    if (!aircraft) {
        return;
    }
    const RechargableActivation& afterburner = *aircraft->afterburner;
    // Demand is a share of full speed, so an afterburner power of 1.3 reads as 130.
    throttleValue->SetText(throttleValueFormat, {aircraft->Demand() * 100});
    if (afterburner.IsRecharging) {
        throttleCooldown->SetText(throttleCooldownFormat, {afterburner.RechargingRemain()});
    }
    // The engine sound follows the smoothed throttle, so it lags behind the demand shown in the
    // text.
    const float throttle = aircraft->flight->ActualThrottle();
    compressorAudio->pitch = compressorPitch.Evaluate(throttle);
    nozzleAudio->volume = nozzleVolume.Evaluate(throttle);
    AnnounceChanges(afterburner);
}

void AircraftView::AnnounceChanges(const RechargableActivation& afterburner) {
    // The exchange comes first in the condition, so a knob moved during a boost is still stored
    // and isn't announced once the boost ends.
    if (std::exchange(m_knob, aircraft->Knob()) != aircraft->Knob() && !afterburner.IsActive) {
        throttleAnimator->SetTrigger("Show");
    }
    if (CameOn(m_active, afterburner.IsActive)) {
        throttleAnimator->SetTrigger("Active");
        afterburnerActiveAudio->Play();
    }
    if (CameOn(m_cooldown, afterburner.IsRecharging)) {
        throttleAnimator->SetTrigger("Cooldown");
    }
    // m_ready starts false, so an afterburner that is ready on the first frame is announced too.
    if (CameOn(m_ready, afterburner.IsReady())) {
        throttleAnimator->SetTrigger("Ready");
        afterburnerReadyAudio->Play();
    }
}
