/*
 * The origins, pool, flight and wings are set from outside; creation only enables the component,
 * and the enable and disable hooks take the effects and switch them off.
 */
#pragma once

#include "foundation/pool/pool2.h"
#include "local/simple_flight/flight.h"
#include "local/simple_flight/wings_mechanization.h"

/// Dresses the simple flight model in its airflow effects, and hands its torque to the control surfaces.
class Aerodynamics final : public engine::Component {
public:
    engine::Ref<VorunGames::Pool2::Pools2Manager> pool;
    engine::Ref<engine::Node> highAltitudeTail;
    engine::Ref<engine::Node> leftFuselageAirflowTurbulence;
    engine::Ref<engine::Node> rightFuselageAirflowTurbulence;
    engine::Ref<engine::Node> leftWingAirflowTurbulence;
    engine::Ref<engine::Node> rightWingAirflowTurbulence;
    engine::Ref<Flight> flight;
    // Each entry must be set, since OnFrame writes through it unchecked.
    std::vector<engine::Ref<WingsMechanization>> wings;

    static void Describe(engine::TypeBuilder<Aerodynamics>& type);

    void OnDefaults() { SetEnabled(true); }

private:
    void OnCreated() override { OnDefaults(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    // The instances taken by the current activation.
    std::vector<engine::Ref<engine::Node>> m_effects;
};
