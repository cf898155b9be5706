/*
 * Turns a measured distance or angle into a below-threshold flag, and raises an event only when
 * the flag flips. Subclasses feed Measure each frame, while SetBelow can force the flag without a
 * measurement.
 */
#include "aircraft/navigation/threshold_triggers.h"

namespace VorunGames::Navigation {

void AbstractThresholdTrigger::Describe(engine::TypeBuilder<AbstractThresholdTrigger>& type) {
    type.Field("threshold", &AbstractThresholdTrigger::threshold);
}

void AbstractThresholdTrigger::Measure(float value) {
    m_value = value;
    // With a threshold of 100, a reading of 99 sets the flag, 100 keeps it and 101 clears it.
    if (value != threshold) {
        SetBelow(value < threshold);
    }
}

void AbstractThresholdTrigger::SetBelow(bool below) {
    if (std::exchange(m_below, below) != below) {
        m_onChange.Invoke(below);
    }
}

void AbstractDistanceTrigger::OnDefaults() {
    m_below = false;
    // The largest float reads as out of range until the first measurement.
    m_value = kUnmeasured;
}

void TargetDistanceTrigger::OnLifecycleBegin() {
    m_targetProvider = FindInParents<ITargetProvider>();
    m_targetProvider->onTarget().AddListener(engine::Bind(this, &TargetDistanceTrigger::OnTarget));
}

void TargetDistanceTrigger::OnDefaults() {
    // Must come before the base's reset: with no target, this tells listeners of a flag left set,
    // and after the reset there would be no change to report.
    OnTarget(m_targetProvider->Current());
    AbstractDistanceTrigger::OnDefaults();
}

void TargetDistanceTrigger::OnLifecycleComplete() {
    m_targetProvider->onTarget().RemoveListener(engine::Bind(this, &TargetDistanceTrigger::OnTarget));
}

void TargetDistanceTrigger::OnFrame() {
    if (const engine::Ref<engine::Node> target = m_targetProvider->Current()) {
        Measure(glm::distance(node().position(), target->position()));
    }
}

void TargetDistanceTrigger::OnTarget(const engine::Ref<engine::Node>& target) {
    if (!target) {
        // OnFrame measures nothing without a target, so the flag would otherwise stay set.
        SetBelow(false);
    }
}

void AligningTrigger::OnFrame() {
    Measure(engine::Angle(node().forward(), m_destinationProvider->Destination() - node().position()));
}

}  // namespace VorunGames::Navigation
