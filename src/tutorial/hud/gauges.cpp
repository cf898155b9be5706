/*
 * Shows the state of the aircraft on the HUD. The altitude, speed and attitude displays read their
 * source anew each late frame and hold no copy of it. The hull and afterburner displays instead
 * subscribe to events and react when one arrives, so they depend on having subscribed in time.
 */
#include "tutorial/hud/gauges.h"

#include "presentation/hud/readout_labels.h"
#include "presentation/hud/ui_attitude_controller.h"

using engine::Text;
using Altimeter = UIAltitudeIndicatorController;
using Speedometer = UIRigidbodySpeedIndicatorController;
using HullDisplay = UIHullIndicatorController;
using ThrottleDisplay = UIThrottleIndicatorController;

void Altimeter::Describe(engine::TypeBuilder<Altimeter>& type) {
    type.Field("transform", &Altimeter::m_transform);
}

void Altimeter::OnLateFrame() {
    // This is the height above the world's origin, not above the ground below the aircraft.
    Find<Text>()->SetText(GroupedNumber(m_transform->position().y));
}

void Speedometer::Describe(engine::TypeBuilder<Speedometer>& type) {
    type.Field("rigidbody", &Speedometer::m_rigidbody);
}

void Speedometer::OnLateFrame() {
    // The length of the whole velocity counts, climb included: (200, 0, 150) metres a second is
    // 250, or 900 kilometres an hour.
    Find<Text>()->SetText(GroupedNumber(VorunGames::UI::KilometresAnHour(glm::length(m_rigidbody->velocity))));
}

void UIAttitudeGridController::Describe(engine::TypeBuilder<UIAttitudeGridController>& type) {
    type.Field("transform", &UIAttitudeGridController::m_transform);
}

void UIAttitudeGridController::OnLateFrame() {
    Find<VorunGames::UI::Grid::UIGrid>()->SetValue(VorunGames::UI::PitchOf(*m_transform));
}

void HullDisplay::Describe(engine::TypeBuilder<HullDisplay>& type) {
    type.Field("hull", &HullDisplay::hull).Field("animator", &HullDisplay::animator).Field("text", &HullDisplay::text);
}

void HullDisplay::OnStarted() {
    // Nothing is written to the label here, so it keeps its initial text until the first damage.
    hull->onDamage.AddListener(engine::Bind(this, &HullDisplay::OnDamage));
}

void HullDisplay::OnDamage() {
    animator->SetTrigger(MARK);
    // Both numbers are read from the hull when the event comes, so the text needs no running count
    // of the damage.
    text->SetText(GroupedNumber(hull->current) + "/" + GroupedNumber(hull->integrity));
}

void ThrottleDisplay::Describe(engine::TypeBuilder<ThrottleDisplay>& type) {
    type.Field("flight", &ThrottleDisplay::flight)
        .Field("throttleLabel", &ThrottleDisplay::throttleLabel)
        .Field("cooldownLabel", &ThrottleDisplay::cooldownLabel)
        .Field("ready", &ThrottleDisplay::ready)
        .Method("OnBeginDrag", &ThrottleDisplay::OnBeginDrag);
}

void ThrottleDisplay::OnCreated() {
    // Subscribes on creation, ahead of the start of components, so flight must already be set by
    // then.
    flight->onAfterburner.AddListener(engine::Bind(this, &ThrottleDisplay::OnAfterburner));
}

void ThrottleDisplay::OnAfterburner(AircraftFlight::AfterburnerStatus status) {
    switch (status) {
        // The one status that also plays the ready effect, beside setting its trigger.
        case AircraftFlight::AfterburnerStatus::ready:
            animator().SetTrigger("Ready");
            ready->Play();
            break;
        case AircraftFlight::AfterburnerStatus::active:
            animator().SetTrigger("Active");
            break;
        case AircraftFlight::AfterburnerStatus::cooldown:
            animator().SetTrigger("Cooldown");
            // The length of the countdown is read as the cooldown begins, so each one uses the
            // value that the flight has at that moment.
            StartCountdown(cooldownLabel, flight->afterburnerCooldown);
            break;
    }
}
