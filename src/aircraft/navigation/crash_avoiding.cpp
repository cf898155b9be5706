/*
 * Steers clear of a crash by offsetting the aircraft's destination after a reaction delay and
 * clearing the offset once the danger ends. The abstract class runs this cycle each frame, and its
 * subclasses supply InDanger and Escape. The target variant also listens for new targets, and
 * switches itself on or off by whether the target has a rigidbody.
 */
#include "aircraft/navigation/crash_avoiding.h"

#include "foundation/execution_order.h"

namespace VorunGames::Navigation {

void AbstractCrashAvoiding::OnFrame() {
    // A reaction that ends in the very frame in which the danger passes must not leave its offset behind for good.
    const bool wasAlert = reaction.IsRunning();
    AbstractReaction::OnFrame();
    if (InDanger()) {
        // While danger lasts, a finished reaction is followed by another, which refreshes the
        // offset. So one is still running when the danger ends, and wasAlert can trigger the
        // clearing.
        if (!reaction.IsRunning()) {
            StartReaction();
        }
    } else if (wasAlert) {
        StopReaction();
        m_destinationProvider->SetDestinationOffset({});
    }
}

void AbstractCrashAvoiding::OnDisabled() {
    AbstractReaction::OnDisabled();
    // No later frame would clear the offset. Losing the target also ends here, through SetEnabled
    // in OnTarget.
    m_destinationProvider->SetDestinationOffset({});
}

void AutoAltitudeCrashAvoiding::Describe(engine::TypeBuilder<AutoAltitudeCrashAvoiding>& type) {
    type.Base<AbstractReaction>()
        .ExecutionOrder(Order::kAfterDefault)
        .Field("altitudeThreshold", &AutoAltitudeCrashAvoiding::altitudeThreshold);
}

void AutoTargetCrashAvoiding::Describe(engine::TypeBuilder<AutoTargetCrashAvoiding>& type) {
    type.Base<AbstractReaction>().Field("timeThreshold", &AutoTargetCrashAvoiding::timeThreshold);
}

void AutoTargetCrashAvoiding::OnLifecycleBegin() {
    // The base finds the destination provider, which OnFrame and OnDisabled use unchecked.
    AbstractCrashAvoiding::OnLifecycleBegin();
    m_rigidbody = FindInParents<engine::Rigidbody>();
    m_targetProvider = FindInParents<ITargetProvider>();
    m_targetProvider->onTarget().AddListener(engine::Bind(this, &AutoTargetCrashAvoiding::OnTarget));
}

void AutoTargetCrashAvoiding::OnLifecycleComplete() {
    m_targetProvider->onTarget().RemoveListener(engine::Bind(this, &AutoTargetCrashAvoiding::OnTarget));
}

bool AutoTargetCrashAvoiding::InDanger() const {
    // Compares the gap with the distance covered at the relative speed in timeThreshold.
    // Velocities of 300 and -200 along one axis differ by 500, so a threshold of 1 means danger
    // below 500 units.
    return m_targetRigidbody && glm::distance(node().position(), m_targetRigidbody->node().position()) <
                                    glm::distance(m_rigidbody->velocity, m_targetRigidbody->velocity) * timeThreshold;
}

void AutoTargetCrashAvoiding::OnTarget(const engine::Ref<engine::Node>& target) {
    m_targetRigidbody = target ? target->FindInChildren<engine::Rigidbody>() : nullptr;
    SetEnabled(m_targetRigidbody != nullptr);
}

}  // namespace VorunGames::Navigation
