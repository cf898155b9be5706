/*
 * Switches an aircraft between flying and falling. Destruction of the hull turns its systems and
 * reflexes off and leaves the body to gravity without drag, and enabling the component reverses
 * that.
 */
#include "local/reflexes/destruction_disabler.h"

#include "local/hull/hull.h"
#include "local/reflexes/reflex.h"

using engine::Ref;

void DestructionDisabler::OnCreated() {
    m_systems = {Find<AircraftFlight>(), Find<Navigation>(), Find<Radar>(), Find<PilotGSense>()};
    for (const Ref<Reflex>& reflex : node().FindAll<Reflex>()) {
        // The state at creation is kept, so that a reflex which was off then stays off when flight
        // resumes.
        m_reflexes.push_back({reflex, reflex->enabled()});
    }
    const engine::Rigidbody& body = *Find<engine::Rigidbody>();
    // Read before SetFlying can overwrite the drag with 0.
    m_initDrag = body.drag;
    m_initAngularDrag = body.angularDrag;
    Find<Hull>()->onDestroy.AddListener(engine::Bind(this, &DestructionDisabler::OnHullDestroyed));
}

void DestructionDisabler::OnHullDestroyed() {
    SetFlying(false);
    // The reflexes are already disabled here, so their frame updates start no new reactions.
    for (const SavedReflex& saved : m_reflexes) {
        saved.reflex->EndReactions();
    }
}

void DestructionDisabler::OnEnabled() {
    SetFlying(true);
    // Speed left from a fall must not carry over into the new flight.
    Find<engine::Rigidbody>()->velocity = {};
}

void DestructionDisabler::SetFlying(bool flying) {
    for (const Ref<Component>& system : m_systems) {
        system->SetEnabled(flying);
    }
    engine::Rigidbody& body = *Find<engine::Rigidbody>();
    body.drag = flying ? m_initDrag : 0;
    body.angularDrag = flying ? m_initAngularDrag : 0;
    body.useGravity = !flying;
    for (const SavedReflex& saved : m_reflexes) {
        saved.reflex->SetEnabled(flying && saved.enabled);
    }
}
