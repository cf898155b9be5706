/*
 * Holds the current target and announces changes to it, staying enabled only while there is one so
 * that OnFrame can watch for its loss.
 */
#include "aircraft/navigation/target_trigger.h"

#include "foundation/execution_order.h"

namespace VorunGames::Navigation {

void TargetTrigger::Describe(engine::TypeBuilder<TargetTrigger>& type) {
    type.ExecutionOrder(Order::kBeforeDefault).Method("SetTarget", &TargetTrigger::SetTarget);
}

void TargetTrigger::SetTarget(const engine::Ref<engine::Node>& target) {
    const engine::Ref<engine::Node> next = target ? target : nullptr;
    if (next != m_target) {
        SetEnabled(next != nullptr);
        // Stored before the event, so that a listener asking Current() sees the new target.
        m_target = next;
        m_onTarget.Invoke(next);
    }
}

void TargetTrigger::OnDefaults() {
    SetEnabled(false);
    // Raises no event; listeners read Current() in their own OnDefaults.
    m_target = nullptr;
}

void TargetTrigger::OnFrame() {
    if (!m_target || !m_target->activeInHierarchy() || m_destructionProvider->IsDestructed()) {
        SetTarget(nullptr);
    }
}

}  // namespace VorunGames::Navigation
