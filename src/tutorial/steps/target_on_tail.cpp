/*
 * Checks once a frame whether the player sits close behind a target, and lets a timer decide when
 * that has lasted long enough. The trigger's loop starts the timer when both limits are met and
 * stops it when either is broken. The timer's start and stop events in turn drive a message
 * switcher and a countdown label, which read the trigger but do not steer it.
 */
#include "tutorial/steps/target_on_tail.h"

#include "engine/ui/text.h"
#include "tutorial/steps/tagged.h"

using engine::Node;
using engine::Routine;

void TargetOnTailTrigger::Describe(engine::TypeBuilder<TargetOnTailTrigger>& type) {
    type.Field("vehicleTag", &TargetOnTailTrigger::vehicleTag)
        .Field("targetTag", &TargetOnTailTrigger::targetTag)
        .Field("distanceThreshold", &TargetOnTailTrigger::distanceThreshold)
        .Field("angleThreshold", &TargetOnTailTrigger::angleThreshold)
        .Field("duration", &TargetOnTailTrigger::duration);
}

Routine TargetOnTailTrigger::Process() {
    const engine::Ref<Node> player = Tagged(vehicleTag);
    const engine::Ref<Node> target = Tagged(targetTag);
    // Infinite values make the loop condition true on entry, so each run measures the positions at
    // least once, whatever progress the timer holds.
    float distance = INFINITY;
    float angle = INFINITY;
    while (distance > distanceThreshold || angle > angleThreshold || timer.Progress() < 1) {
        const engine::Vec3 offset = target->position() - player->position();
        distance = glm::length(offset);
        // Measured between the target's nose and the line from player to target: 0 is straight
        // behind it, 180 straight in front. Where the player's own nose points does not count.
        angle = engine::Angle(target->forward(), offset);
        // Both branches compare strictly, so a value exactly on a limit neither starts nor stops
        // the timer. With limits of 500 and 10, 400 away at 5 degrees starts it and 400 away at 12
        // degrees stops it.
        if (!timer.IsRunning() && distance < distanceThreshold && angle < angleThreshold) {
            timer.Start(duration);
        } else if (timer.IsRunning() && (distance > distanceThreshold || angle > angleThreshold)) {
            timer.Stop();
        }
        timer.Update();
        co_yield engine::NextFrame();
    }
}

void TargetOnTailTriggerMessageSwitcher::Describe(engine::TypeBuilder<TargetOnTailTriggerMessageSwitcher>& type) {
    type.Field("targetOnTailTrigger", &TargetOnTailTriggerMessageSwitcher::targetOnTailTrigger)
        .Field("getOnTail", &TargetOnTailTriggerMessageSwitcher::getOnTail)
        .Field("stayOnTail", &TargetOnTailTriggerMessageSwitcher::stayOnTail);
}

void TargetOnTailTriggerMessageSwitcher::OnCreated() {
    targetOnTailTrigger->timer.onStart.AddListener(engine::Bind(this, &TargetOnTailTriggerMessageSwitcher::OnStart));
    targetOnTailTrigger->timer.onStop.AddListener(engine::Bind(this, &TargetOnTailTriggerMessageSwitcher::OnStop));
}

void TargetOnTailTriggerTimeLabelController::Describe(
    engine::TypeBuilder<TargetOnTailTriggerTimeLabelController>& type) {
    type.Field("targetOnTailTrigger", &TargetOnTailTriggerTimeLabelController::targetOnTailTrigger)
        .Field("updateTime", &TargetOnTailTriggerTimeLabelController::updateTime);
}

using TimeLabel = TargetOnTailTriggerTimeLabelController;

void TimeLabel::OnCreated() {
    targetOnTailTrigger->timer.onStart.AddListener(engine::Bind(this, &TimeLabel::OnStart));
    targetOnTailTrigger->timer.onStop.AddListener(engine::Bind(this, &TimeLabel::OnStop));
    m_invoker.onInvoke.AddListener(engine::Bind(this, &TimeLabel::OnUpdate));
    // The label begins in its stopped state: disabled, with the full duration as its text.
    OnStop();
}

void TimeLabel::OnStart() {
    SetEnabled(true);
    m_invoker.Start(updateTime);
}

void TimeLabel::OnStop() {
    SetEnabled(false);
    Show(targetOnTailTrigger->duration);
}

void TimeLabel::Show(float seconds) {
    Find<engine::Text>()->SetText("{0:1}", {seconds});
}
