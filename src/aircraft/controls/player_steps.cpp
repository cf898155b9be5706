/*
 * Holds the work of steps that a sequence can run: handing an aircraft to a hub, toggling a node
 * and toggling the HUD. Nodes are looked up by tag when a step runs, so they may appear later than
 * the step itself.
 */
#include "aircraft/controls/player_steps.h"

#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::Controls {

using engine::Node;

void AbstractPlayerControlsSwitcher::Describe(engine::TypeBuilder<AbstractPlayerControlsSwitcher>& type) {
    type.Field("registry", &AbstractPlayerControlsSwitcher::registry)
        .Field("playerTag", &AbstractPlayerControlsSwitcher::playerTag)
        .Method("ActivateControls", &AbstractPlayerControlsSwitcher::ActivateControls);
}

engine::Routine AbstractPlayerControlsSwitcher::Process() {
    for (const auto& [key, aircraft] : registry->collection) {
        if (IsTagged(aircraft, playerTag)) {
            // Ends at the first match in registry order. Without a match the hub keeps what it
            // has.
            Hub()->Find<IControlTargetHandler>()->SetControlTarget(aircraft);
            co_return;
        }
    }
}

void PlayerCameraBlocker::Describe(engine::TypeBuilder<PlayerCameraBlocker>& type) {
    type.Field("playerControllerTag", &PlayerCameraBlocker::playerControllerTag)
        .Field("path", &PlayerCameraBlocker::path);
}

engine::Routine PlayerCameraBlocker::Process() {
    // Both the tagged node and the child at the path must exist, as neither result is checked.
    Node& child = *Node::FindByTag(playerControllerTag)->FindChild(path);
    // Flips the node's own flag, so running the step twice restores the earlier state.
    child.SetActive(!child.activeSelf());
    co_return;
}

void PlayerUISwitcher::Describe(engine::TypeBuilder<PlayerUISwitcher>& type) {
    type.Field("playerUITag", &PlayerUISwitcher::playerUITag);
}

engine::Routine PlayerUISwitcher::Process() {
    // Returns the agent's own routine instead of wrapping it in another.
    return Node::FindByTag(playerUITag)->Find<ExecutionSequenceManagement::AnimationExecutionAgent>()->SwitchProcess();
}

}  // namespace VorunGames::Controls
