/*
 * Borrows five airflow effects from a pool while enabled, and copies the flight's smoothed torque
 * to the wings each frame. The origins give the pose and the pool key, and m_effects holds the
 * borrowed instances until they are switched off.
 */
#include "local/simple_flight/aerodynamics.h"

#include "foundation/execution_order.h"

using engine::Node;
using engine::Ref;

void Aerodynamics::Describe(engine::TypeBuilder<Aerodynamics>& type) {
    // Ahead of the default order, so that a wing updated at that order deflects by this frame's
    // torque.
    type.ExecutionOrder(VorunGames::Order::kBeforeDefault)
        .Field("pool", &Aerodynamics::pool)
        .Field("highAltitudeTail", &Aerodynamics::highAltitudeTail)
        .Field("leftFuselageAirflowTurbulence", &Aerodynamics::leftFuselageAirflowTurbulence)
        .Field("rightFuselageAirflowTurbulence", &Aerodynamics::rightFuselageAirflowTurbulence)
        .Field("leftWingAirflowTurbulence", &Aerodynamics::leftWingAirflowTurbulence)
        .Field("rightWingAirflowTurbulence", &Aerodynamics::rightWingAirflowTurbulence)
        .Field("flight", &Aerodynamics::flight)
        .Field("wings", &Aerodynamics::wings)
        .Method("OnDefaults", &Aerodynamics::OnDefaults);
}

void Aerodynamics::OnEnabled() {
    for (const Ref<Node>& origin : {highAltitudeTail, leftFuselageAirflowTurbulence, rightFuselageAirflowTurbulence,
                                    leftWingAirflowTurbulence, rightWingAirflowTurbulence}) {
        const Ref<Node> effect = m_effects.emplace_back(pool->Get(*origin, origin.instanceId()));
        effect->SetParent(node(), engine::Keep::LocalPose);
        // The pose is copied after parenting, so the effect sits relative to this node as its
        // origin does to its own parent.
        effect->SetLocalPosition(origin->localPosition());
        effect->SetLocalRotation(origin->localRotation());
        effect->SetActive(true);
    }
}

// Handed back, or each activation would add five more.
void Aerodynamics::OnDisabled() {
    // The exchange leaves m_effects empty for the next OnEnabled.
    for (const Ref<Node>& effect : std::exchange(m_effects, {})) {
        if (effect) {
            effect->SetActive(false);
        }
    }
}

void Aerodynamics::OnFrame() {
    for (const Ref<WingsMechanization>& wing : wings) {
        wing->torque = flight->ActualTorque();
    }
}
