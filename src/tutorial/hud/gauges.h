#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/pointer.h"
#include "local/flight/aircraft_flight.h"
#include "local/hull/hull.h"
#include "tutorial/hud/indicator.h"

/// Writes a node's height, in metres, on the label beside it.
class UIAltitudeIndicatorController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIAltitudeIndicatorController>& type);

private:
    void OnLateFrame() override;

    engine::Ref<engine::Node> m_transform;
};

/// Writes a body's speed, in km/h, on the label beside it.
class UIRigidbodySpeedIndicatorController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIRigidbodySpeedIndicatorController>& type);

private:
    void OnLateFrame() override;

    engine::Ref<engine::Rigidbody> m_rigidbody;
};

/// Feeds the grid beside it a node's pitch.
class UIAttitudeGridController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIAttitudeGridController>& type);

private:
    void OnLateFrame() override;

    engine::Ref<engine::Node> m_transform;
};

/// Shows what is left of the hull after each damage. Until the first, its text is as authored.
class UIHullIndicatorController final : public engine::Component {
public:
    static constexpr std::string_view MARK = "Mark";

    engine::Ref<Hull> hull;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> text;

    static void Describe(engine::TypeBuilder<UIHullIndicatorController>& type);

private:
    void OnStarted() override;
    void OnDamage();
};

/// Shows the throttle and the afterburner's cycle.
class UIThrottleIndicatorController final : public Indicator, public engine::IDragHandler {
public:
    engine::Ref<AircraftFlight> flight;
    engine::Ref<engine::Text> throttleLabel;
    engine::Ref<engine::Text> cooldownLabel;
    engine::Ref<engine::AudioSource> ready;

    static void Describe(engine::TypeBuilder<UIThrottleIndicatorController>& type);

    void OnBeginDrag(const engine::PointerEvent& /*event*/) override { animator().SetTrigger("Show"); }

private:
    void OnCreated() override;
    void OnLateFrame() override { throttleLabel->SetText("{0:P0}", {flight->throttle}); }
    void OnAfterburner(AircraftFlight::AfterburnerStatus status);
};
