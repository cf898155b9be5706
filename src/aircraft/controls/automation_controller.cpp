/*
 * Passes each switch on to the parts of the computer pilot that OnDeploy collected below the node.
 */
#include "aircraft/controls/automation_controller.h"

namespace VorunGames::Controls {

void AutomationController::Describe(engine::TypeBuilder<AutomationController>& type) {
    type.Method("Enable", &AutomationController::Enable).Method("Disable", &AutomationController::Disable);
}

void AutomationController::Enable() {
    for (const engine::Ref<IAutomationProvider>& automation : m_automations) {
        automation->Enable();
    }
}

void AutomationController::Disable() {
    for (const engine::Ref<IAutomationProvider>& automation : m_automations) {
        automation->Disable();
    }
}

void AutomationController::OnDeploy() {
    // Inactive nodes are searched too, so that their parts are switched with the rest. The list
    // stays as it is until the next deployment, so a part added later is not reached.
    m_automations = node().FindAllInChildren<IAutomationProvider>(engine::Search::IncludeInactive);
}

}  // namespace VorunGames::Controls
