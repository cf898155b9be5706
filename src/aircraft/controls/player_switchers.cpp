#include "aircraft/controls/player_switchers.h"

#include "engine/ui/canvas.h"
#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::Controls {

using engine::Node;
using engine::Ref;
using ExecutionSequenceManagement::AnimationExecutionAgent;

void AbstractPlayerSwitcher::Describe(engine::TypeBuilder<AbstractPlayerSwitcher>& type) {
    type.Field("playerTag", &AbstractPlayerSwitcher::playerTag);
}

void AbstractPlayerSwitcher::OnControlTargetSet(const Ref<Node>& target) {
    if (IsTagged(target, playerTag)) {
        OnPlayerControl(*target, true);
    }
}

void AbstractPlayerSwitcher::OnControlTargetBreak(const Ref<Node>& target) {
    if (IsTagged(target, playerTag)) {
        OnPlayerControl(*target, false);
    }
}

void PlayerAutomationSwitcher::OnPlayerControl(Node& aircraft, bool controlled) {
    AutomationController& automation = *aircraft.Find<AutomationController>();
    controlled ? automation.Disable() : automation.Enable();
}

void PlayerControlFieldsSwitcher::OnPlayerControl(Node& /*aircraft*/, bool controlled) {
    Find<engine::Raycaster>()->SetEnabled(controlled);
}

void PlayerUIController::OnPlayerControl(Node& /*aircraft*/, bool controlled) {
    Find<AnimationExecutionAgent>()->SwitchTo(controlled);
}

void SystemUIController::OnStarted() {
    Follow(*Node::FindByTag(CONTROLLER_TAG)->Find<ControlsTrigger>(),
           engine::Bind(this, &SystemUIController::OnControlTargetSet),
           engine::Bind(this, &SystemUIController::OnControlTargetBreak));
}

void SystemUIController::OnPlayerControl(Node& /*aircraft*/, bool controlled) {
    // It listens from outside the hub, so it hears of a player shot down after the end of a match, when its panel has
    // been put away for good: that stays as it is.
    if (node().activeInHierarchy()) {
        Find<AnimationExecutionAgent>()->SwitchTo(!controlled);
    }
}

}  // namespace VorunGames::Controls
