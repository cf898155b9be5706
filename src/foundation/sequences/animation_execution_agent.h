#pragma once

#include "engine/animation/clip_player.h"
#include "engine/prelude.h"
#include "foundation/events/vorun_event.h"

namespace VorunGames::ExecutionSequenceManagement {

class IAnimationExecutionProvider {
public:
    virtual ~IAnimationExecutionProvider() = default;

    /// With the new state, when a switch is done.
    virtual Utils::VorunEvent<bool>& onSwitch() = 0;
};

/// An animated switch: the first clip of the player on its node switches on, the second off. As a step it toggles.
class AnimationExecutionAgent final : public engine::Component,
                                      public engine::Step,
                                      public IAnimationExecutionProvider {
public:
    /// A switch is done only when its clip has ended.
    bool sync = true;
    bool active = false;

    static void Describe(engine::TypeBuilder<AnimationExecutionAgent>& type);

    Utils::VorunEvent<bool>& onSwitch() override { return m_onSwitch; }

    /// None of these waits for a switch that is under way; the later decides the clip.
    void SwitchTo(bool on) { StartRoutine(SwitchToProcess(on)); }
    void SwitchOn() { SwitchTo(true); }
    void SwitchOff() { SwitchTo(false); }
    void Switch() { SwitchTo(!active); }

    /// For callers that wait.
    engine::Routine SwitchOnProcess() { return SwitchToProcess(true); }
    engine::Routine SwitchOffProcess() { return SwitchToProcess(false); }
    engine::Routine SwitchProcess();

private:
    engine::Routine Process() override { return SwitchProcess(); }
    engine::Routine SwitchToProcess(bool on);

    Utils::VorunEvent<bool> m_onSwitch;
};

/// Lets the clips on its node and below run only while the switch above it is on.
class NestedAnimationExecutionSwitcher final : public engine::Component {
public:
    void OnSwitch(bool on);

private:
    void OnCreated() override;
    void OnStarted() override;

    std::vector<engine::Ref<engine::ClipPlayer>> m_animations;
};

/// Waits for as long as the player is playing, and no longer than it exists.
engine::Routine WhilePlaying(engine::Ref<engine::ClipPlayer> player);

}  // namespace VorunGames::ExecutionSequenceManagement
