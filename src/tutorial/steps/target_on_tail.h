#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_invoker.h"
#include "foundation/events/vorun_timer.h"
#include "foundation/sequences/stack_element.h"

/// A step that waits until the player has stayed close behind the target for an unbroken `duration`.
class TargetOnTailTrigger final : public engine::Component, public engine::Step {
public:
    std::string vehicleTag = "Player";
    std::string targetTag = "Untagged";
    float distanceThreshold = 500;
    float angleThreshold = 10;
    float duration = 5;

    static void Describe(engine::TypeBuilder<TargetOnTailTrigger>& type);

    /// Runs while the player is within both limits.
    VorunGames::Utils::VorunTimer timer;

private:
    engine::Routine Process() override;
};

/// Swaps two messages as the player gets on the tail and falls off it.
class TargetOnTailTriggerMessageSwitcher final : public engine::Component {
public:
    engine::Ref<TargetOnTailTrigger> targetOnTailTrigger;
    engine::Ref<VorunGames::ExecutionSequenceManagement::StackElement> getOnTail;
    engine::Ref<VorunGames::ExecutionSequenceManagement::StackElement> stayOnTail;

    static void Describe(engine::TypeBuilder<TargetOnTailTriggerMessageSwitcher>& type);

private:
    void OnCreated() override;
    void OnStart() { stayOnTail->Replace(); }
    void OnStop() { getOnTail->Replace(); }
};

/// Shows the seconds left to stay on the tail, in the text on its node. It is enabled while they run.
class TargetOnTailTriggerTimeLabelController final : public engine::Component {
public:
    engine::Ref<TargetOnTailTrigger> targetOnTailTrigger;
    float updateTime = 0.1F;

    static void Describe(engine::TypeBuilder<TargetOnTailTriggerTimeLabelController>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override { m_invoker.Update(); }

    void OnStart();
    void OnStop();
    void OnUpdate() { Show(targetOnTailTrigger->timer.Remaining()); }
    void Show(float seconds);

    VorunGames::Utils::VorunInvoker m_invoker;
};
