/*
 * Small steps that pace a sequence, and two components that act on scene events: one completes a
 * waiting element when its target enters, the other switches a camera off shortly after the start.
 */
#include "tutorial/steps/flow_steps.h"

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_trigger.h"

using engine::Routine;

void DelayExecution::Describe(engine::TypeBuilder<DelayExecution>& type) {
    type.Field("delay", &DelayExecution::delay);
}

Routine DelayExecution::Process() {
    co_yield engine::Seconds(delay);
}

Routine InfinityTrigger::Process() {
    while (true) {
        co_yield engine::NextFrame();
    }
}

Routine EventTriggerBreaker::Process() {
    const auto trigger = Find<engine::EventTrigger>();
    // Releases a press under way before the switch, so it isn't left held by a disabled trigger.
    trigger->OnPointerUp({});
    trigger->SetEnabled(!trigger->enabled());
    co_yield engine::NextFrame();
}

void TriggerEnter::Describe(engine::TypeBuilder<TriggerEnter>& type) {
    type.Field("audioSource", &TriggerEnter::audioSource)
        .Field("element", &TriggerEnter::element)
        .Field("target", &TriggerEnter::target);
}

void TriggerEnter::OnTriggerEntered(engine::Collider& other) {
    // The collider may sit on any part, so its root is compared; a target that has a parent never
    // matches.
    if (target == other.node().root()) {
        audioSource->Play();
        element->Complete();
    }
}

Routine CameraDisabler::Disable() {
    co_yield engine::NextFrame();
    Find<engine::VirtualCamera>()->SetEnabled(false);
}
