/*
 * Predicts where a shot meets the target and makes that point the flight's destination.
 * Navigation_ passes a changed target to Aiming, which recomputes the point each physics step and
 * switches itself off without a target.
 */
#include "local/simple_flight/aiming.h"

#include "foundation/execution_order.h"

using engine::Node;
using engine::Ref;

void Aiming::Describe(engine::TypeBuilder<Aiming>& type) {
    type.Field("speed", &Aiming::speed).Method("OnDefaults", &Aiming::OnDefaults);
}

void Aiming::SetTarget(const Ref<Node>& target) {
    m_target = target;
    m_tracker.Remember(node(), target);
    // Until the first physics step, the aiming point is the target's own position.
    if (target) {
        m_aimingPoint = target->position();
    }
    SetEnabled(static_cast<bool>(target));
}

void Aiming::OnPhysicsStep() {
    if (!m_target) {
        SetEnabled(false);
        return;
    }
    m_aimingPoint = m_tracker.InterceptPoint(node().position(), m_target->position(), speed);
    // Remembered after the prediction, which therefore works from the previous step's record.
    m_tracker.Remember(node(), m_target);
}

void Navigation_::Describe(engine::TypeBuilder<Navigation_>& type) {
    type.ExecutionOrder(VorunGames::Order::kBeforeDefault)
        .Field("target", &Navigation_::target)
        .Field("direction", &Navigation_::direction)
        .Field("flight", &Navigation_::flight)
        .Field("aiming", &Navigation_::aiming)
        .Method("OnDefaults", &Navigation_::OnDefaults);
}

void Navigation_::OnPhysicsStep() {
    flight->destination = aiming->target() ? aiming->AimingPoint() : node().position() + direction * FAR_DISTANCE;
}

void Navigation_::OnFrame() {
    if (aiming->target() != target) {
        aiming->SetTarget(target);
    }
}
