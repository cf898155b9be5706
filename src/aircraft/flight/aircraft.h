#pragma once

#include "aircraft/flight/flight.h"
#include "aircraft/flight/flight_providers.h"
#include "aircraft/flight/rechargable_activation.h"

/// The throttle of a player's aircraft: a knob and an afterburner, whose demand it writes into the flight model
/// every frame.
class Aircraft final : public engine::Component {
public:
    static constexpr float MIN_KNOB_VALUE = 0.3F;
    static constexpr float MAX_KNOB_VALUE = 1;

    float afterburnerPower = 1.3F;
    engine::Ref<VorunGames::Flight::Flight> flight;
    engine::Ref<RechargableActivation> afterburner;

    static void Describe(engine::TypeBuilder<Aircraft>& type);

    float Knob() const { return m_knob; }

    /// A change ends an active afterburner.
    void SetKnob(float knob);

    /// The throttle that it asks for.
    float Demand() const { return afterburner->IsActive ? afterburnerPower : m_knob; }

    void ActivateAfterburner();
    void DeactivateAfterburner();

    void OnDefaults();

private:
    void OnCreated() override;
    void OnFrame() override;

    float m_knob = MAX_KNOB_VALUE;
    /// The jet's own boost, which the noise, sounds and camera of every jet follow. Optional.
    engine::Ref<VorunGames::Flight::IAfterburnerProvider> m_boost;
    bool m_wasActive = false;
};
