#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "foundation/sequences/stack_element.h"

// Steps that serve either combat stack.

/// Waits for that many seconds.
class DelayExecution final : public engine::Component, public engine::Step {
public:
    float delay = 0;

    static void Describe(engine::TypeBuilder<DelayExecution>& type);

private:
    engine::Routine Process() override;
};

/// Never ends, so its branch cannot win a race.
class InfinityTrigger final : public engine::Component, public engine::Step {
    engine::Routine Process() override;
};

/// Lets go of the event trigger on its node, and switches it off or on again.
class EventTriggerBreaker final : public engine::Component, public engine::Step {
    engine::Routine Process() override;
};

/// Completes a waiting screen when any part of `target`, a root, enters the trigger on its node.
class TriggerEnter final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<VorunGames::ExecutionSequenceManagement::StackElement> element;
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<TriggerEnter>& type);

private:
    void OnTriggerEntered(engine::Collider& other) override;
};

/// Switches the virtual camera on its node off after one frame, so that a scene opens with a blend away from it.
class CameraDisabler final : public engine::Component {
    void OnStarted() override { StartRoutine(Disable()); }
    engine::Routine Disable();
};
