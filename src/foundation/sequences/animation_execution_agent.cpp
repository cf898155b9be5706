/*
 * Plays the on or off clip of a switch and then reports the new state through an event. Nested
 * switchers subscribe to it on creation and pass the state on to the clip players below them.
 * Every way of switching ends in SwitchToProcess, and WhilePlaying is the wait that a synchronous
 * switch uses.
 */
#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::ExecutionSequenceManagement {

using engine::ClipPlayer;
using engine::Ref;
using engine::Routine;

void AnimationExecutionAgent::Describe(engine::TypeBuilder<AnimationExecutionAgent>& type) {
    type.Field("sync", &AnimationExecutionAgent::sync)
        .Field("active", &AnimationExecutionAgent::active)
        .Method("SwitchTo", &AnimationExecutionAgent::SwitchTo)
        .Method("SwitchOn", &AnimationExecutionAgent::SwitchOn)
        .Method("SwitchOff", &AnimationExecutionAgent::SwitchOff)
        .Method("Switch", &AnimationExecutionAgent::Switch);
}

Routine AnimationExecutionAgent::SwitchProcess() {
    co_yield SwitchToProcess(!active);
}

Routine AnimationExecutionAgent::SwitchToProcess(bool on) {
    // Set before the clip is looked up, so a switch that lacks its clip still changes the state
    // but raises no event.
    active = on;
    const Ref<ClipPlayer> player = Find<ClipPlayer>();
    const int clip = on ? 0 : 1;
    if (!player || clip >= std::ssize(player->clips)) {
        engine::Log::Error("\"{}\" has no clip to switch {} with.", name(), on ? "on" : "off");
        co_return;
    }
    player->PlayAt(clip);
    // Without sync the event follows directly on the start of the clip.
    if (sync) {
        co_yield WhilePlaying(player);
    }
    m_onSwitch.Invoke(on);
}

void NestedAnimationExecutionSwitcher::OnSwitch(bool on) {
    for (const Ref<ClipPlayer>& player : m_animations) {
        // A player gathered in OnStarted may have been destroyed since.
        if (player) {
            player->SetEnabled(on);
        }
    }
}

void NestedAnimationExecutionSwitcher::OnCreated() {
    FindInParents<IAnimationExecutionProvider>()->onSwitch().AddListener(
        engine::Bind(this, &NestedAnimationExecutionSwitcher::OnSwitch));
}

void NestedAnimationExecutionSwitcher::OnStarted() {
    m_animations = node().FindAllInChildren<ClipPlayer>(engine::Search::IncludeInactive);
}

// Takes its own reference, since the routine runs on after the call has returned. An inactive node
// ends the wait even if the player still reports that it is playing.
Routine WhilePlaying(Ref<ClipPlayer> player) {
    while (player && player->isPlaying() && player->node().activeInHierarchy()) {
        co_yield engine::NextFrame();
    }
}

}  // namespace VorunGames::ExecutionSequenceManagement
