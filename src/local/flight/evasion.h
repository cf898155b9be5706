#pragma once

#include "local/flight/navigation.h"

/// While enabled it takes the place of the navigation, and jinks. As a step it switches itself over.
class Evasion final : public engine::Component, public engine::Step {
public:
    float speed = 1;     ///< How fast the jinks change.
    float minAlt = 500;  ///< Down here it climbs instead.

    static void Describe(engine::TypeBuilder<Evasion>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    engine::Routine Process() override;

    engine::Ref<AircraftFlight> m_flight;
    engine::Ref<Navigation> m_navigation;
    engine::Ref<engine::Node> m_savedTarget;
    float m_seed = 0;
};
