/*
 * Holds the current target and announces its changes to listeners. The component is enabled only
 * to watch for a target that vanishes, which OnFrame then reports as a break.
 */
#include "aircraft/controls/controls_trigger.h"

#include "foundation/execution_order.h"

namespace VorunGames::Controls {

void ControlsTrigger::Describe(engine::TypeBuilder<ControlsTrigger>& type) {
    type.ExecutionOrder(Order::kFirst)
        .Method("SetControlTarget", &ControlsTrigger::SetControlTarget)
        .Method("BreakControlTarget", &ControlsTrigger::BreakControlTarget);
}

void ControlsTrigger::SetControlTarget(const engine::Ref<engine::Node>& target) {
    // The breaking may reach whatever `target` refers to.
    const engine::Ref<engine::Node> next = target;
    if (m_current) {
        BreakControlTarget();
    }
    // Stored before the event, so that a listener that asks for the current target gets the new
    // one.
    m_current = next;
    m_onControlTargetSet.Invoke(next);
    SetEnabled(true);
}

void ControlsTrigger::BreakControlTarget() {
    // A hub that never held a target has no handler to unbind.
    if (m_current.instanceId() != 0) {
        // Tests the id rather than the reference, so a vanished target is still announced. The
        // target is cleared only afterwards, as the listeners need it to unbind.
        m_onControlTargetBreak.Invoke(m_current);
    }
    m_current = nullptr;
    SetEnabled(false);
}

void ControlsTrigger::OnFrame() {
    if (!m_current) {
        BreakControlTarget();
    }
}

void Follow(IControlTargetProvider& hub, const TargetEvent::Listener& onSet, const TargetEvent::Listener& onBreak) {
    hub.onControlTargetSet().AddListener(onSet);
    hub.onControlTargetBreak().AddListener(onBreak);
    // A listener that joins late would otherwise miss the target already held.
    if (hub.Current()) {
        onSet(hub.Current());
    }
}

}  // namespace VorunGames::Controls
