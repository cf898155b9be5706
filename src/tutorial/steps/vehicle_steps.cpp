/*
 * Implements steps that either wait for something to become true of an aircraft or change one
 * thing on it and end. Each run is a coroutine that looks its parts up once at the start. The
 * waiting steps then test their condition once a frame and yield in between, while the others
 * finish without yielding. Most runs use the aircraft they look up without a null check, so it has
 * to be in the scene before the step starts.
 */
#include "tutorial/steps/vehicle_steps.h"

#include "aircraft/controls/automation_controller.h"
#include "aircraft/controls/controls_trigger.h"
#include "aircraft/flight/aircraft.h"
#include "aircraft/navigation/navigation_providers.h"
#include "tutorial/steps/tagged.h"

using engine::Node;
using engine::Routine;

using engine::Ref;
using VorunGames::Navigation::ITargetProvider;

void DistanceBreaker::Describe(engine::TypeBuilder<DistanceBreaker>& type) {
    type.Field("targetDistance", &DistanceBreaker::targetDistance)
        .Field("playerTag", &DistanceBreaker::playerTag)
        .Field("targetTag", &DistanceBreaker::targetTag);
}

Routine DistanceBreaker::Process() {
    const Ref<Node> player = Tagged(playerTag);
    const Ref<Node> target = Tagged(targetTag);
    const auto afterburner = target->FindInChildren<RechargableActivation>();
    for (bool far = false; !far;) {
        // This comes before the distance test, so a ready afterburner is lit once even if the
        // target is already far enough away.
        if (afterburner->IsReady()) {
            afterburner->Activate();
        }
        far = glm::distance(player->position(), target->position()) > targetDistance;
        co_yield engine::NextFrame();
    }
}

void PlayerTargetDistanceTrigger::Describe(engine::TypeBuilder<PlayerTargetDistanceTrigger>& type) {
    type.Field("threshold", &PlayerTargetDistanceTrigger::threshold)
        .Field("playerTag", &PlayerTargetDistanceTrigger::playerTag);
}

Routine PlayerTargetDistanceTrigger::Process() {
    const Ref<Node> player = Tagged(playerTag);
    const auto targets = player->FindInChildren<ITargetProvider>();
    for (bool near = false; !near;) {
        // Having no target counts as not near, and the check must come first because the distance
        // reads the target's position. The target is read anew each frame, so the player may
        // switch while the step waits. With a threshold of 100, 99 ends the wait and 100 does not.
        near = targets->Current() && glm::distance(player->position(), targets->Current()->position()) < threshold;
        co_yield engine::NextFrame();
    }
}

void TargetTrigger::Describe(engine::TypeBuilder<TargetTrigger>& type) {
    type.Field("playerTag", &TargetTrigger::playerTag).Field("targetTag", &TargetTrigger::targetTag);
}

Routine TargetTrigger::Process() {
    const auto targets = Tagged(playerTag)->FindInChildren<ITargetProvider>();
    // The test precedes the first yield, so the step ends at once if the right target is already
    // picked.
    while (!VorunGames::Controls::IsTagged(targets->Current(), targetTag)) {
        co_yield engine::NextFrame();
    }
}

void VehicleAligningTrigger::Describe(engine::TypeBuilder<VehicleAligningTrigger>& type) {
    type.Field("vehicleTag", &VehicleAligningTrigger::vehicleTag)
        .Field("threshold", &VehicleAligningTrigger::threshold);
}

Routine VehicleAligningTrigger::Process() {
    const auto aligning = Tagged(vehicleTag)->FindInChildren<VorunGames::Navigation::IAligningProvider>();
    while (aligning->Angle() > threshold) {
        co_yield engine::NextFrame();
    }
}

void VehicleDestroyTrigger::Describe(engine::TypeBuilder<VehicleDestroyTrigger>& type) {
    type.Field("vehicleTag", &VehicleDestroyTrigger::vehicleTag);
}

Routine VehicleDestroyTrigger::Process() {
    const Ref<Node> vehicle = Node::FindByTag(vehicleTag);
    // A deactivated aircraft counts as gone too. VehicleDestructTrigger differs: it asks the
    // damage model and does not look at whether the node is active.
    while (vehicle && vehicle->activeSelf()) {
        co_yield engine::NextFrame();
    }
}

void VehicleDestructTrigger::Describe(engine::TypeBuilder<VehicleDestructTrigger>& type) {
    type.Field("vehicleTag", &VehicleDestructTrigger::vehicleTag);
}

Routine VehicleDestructTrigger::Process() {
    const auto life = Tagged(vehicleTag)->FindInChildren<VorunGames::DamageModel::IDestructionProvider>();
    while (!life->IsDestructed()) {
        co_yield engine::NextFrame();
    }
}

void SetVehicleThrottle::Describe(engine::TypeBuilder<SetVehicleThrottle>& type) {
    type.Field("throttle", &SetVehicleThrottle::throttle).Field("vehicleTag", &SetVehicleThrottle::vehicleTag);
}

Routine SetVehicleThrottle::Process() {
    // The aircraft may not keep the value as given: the f4 aircraft in the tests turns 0.1 into
    // 0.3.
    Tagged(vehicleTag)->FindInChildren<Aircraft>()->SetKnob(throttle);
    // With no yield in the body, this statement is what makes the function a coroutine.
    co_return;
}

void VehicleAutomationSwitcher::Describe(engine::TypeBuilder<VehicleAutomationSwitcher>& type) {
    type.Field("vehicleTag", &VehicleAutomationSwitcher::vehicleTag);
}

Routine VehicleAutomationSwitcher::Process() {
    // Without such an aircraft the step does nothing and ends, so the sequence can go on.
    if (const Ref<Node> vehicle = Node::FindByTag(vehicleTag)) {
        vehicle->Find<VorunGames::Controls::AutomationController>()->Disable();
    }
    co_return;
}

void VehicleTargetSetter::Describe(engine::TypeBuilder<VehicleTargetSetter>& type) {
    type.Field("vehicleTag", &VehicleTargetSetter::vehicleTag).Field("target", &VehicleTargetSetter::target);
}

Routine VehicleTargetSetter::Process() {
    // An unset target is passed on as null, which is how the step takes a target away.
    Tagged(vehicleTag)->FindInChildren<ITargetProvider>()->SetTarget(target);
    co_return;
}
