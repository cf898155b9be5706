/*
 * Decides throttle, afterburner and trigger for the computer pilot. Range, alignment and a few
 * further events only call StartReaction; the decision is made in OnReaction, which asks the
 * providers for their current state. Each listener added in OnLifecycleBegin is removed in
 * OnLifecycleComplete, and overrides call the base version so that the shared range and alignment
 * listeners are kept in step.
 */
#include "aircraft/navigation/attack_automations.h"

namespace VorunGames::Navigation {

void AbstractAttackAutomation::OnLifecycleBegin() {
    m_distanceProvider = FindInParents<IDistanceProvider>();
    m_aligningProvider = FindInParents<IAligningProvider>();
    // The value the event carries isn't used, so a reaction that runs later still decides by the
    // state at that moment.
    m_distanceProvider->onDistance().AddListener(engine::Bind(this, &AbstractReaction::StartReaction));
    m_aligningProvider->onAlign().AddListener(engine::Bind(this, &AbstractReaction::StartReaction));
}

void AbstractAttackAutomation::OnLifecycleComplete() {
    m_distanceProvider->onDistance().RemoveListener(engine::Bind(this, &AbstractReaction::StartReaction));
    m_aligningProvider->onAlign().RemoveListener(engine::Bind(this, &AbstractReaction::StartReaction));
}

void AutoThrottle::OnDefaults() {
    // Enabled before the base class calls StartReaction, so the first decision after a reset
    // belongs to an enabled component.
    Enable();
    AbstractAttackAutomation::OnDefaults();
}

void AutoThrottle::OnReaction(float /*delay*/) {
    // Unaligned gives 0.5 at any range, and aligned in range gives 1. Aligned but out of range
    // leaves the throttle as it was; that is the case in which AutoAfterburner acts.
    if (!aligned() || inRange()) {
        FindInParents<Flight::IThrottleProvider>()->SetThrottle(aligned() ? 1 : 0.5F);
    }
}

void AutoAfterburner::OnLifecycleBegin() {
    AbstractAttackAutomation::OnLifecycleBegin();
    m_afterburnerProvider = FindInParents<Flight::IAfterburnerProvider>();
    // Activate does nothing during a cooldown, and range and alignment may not change meanwhile,
    // so the end of the cooldown has to prompt another try.
    m_afterburnerProvider->onCooldownComplete().AddListener(engine::Bind(this, &AbstractReaction::StartReaction));
}

void AutoAfterburner::OnDefaults() {
    Enable();
    AbstractAttackAutomation::OnDefaults();
}

void AutoAfterburner::OnLifecycleComplete() {
    AbstractAttackAutomation::OnLifecycleComplete();
    m_afterburnerProvider->onCooldownComplete().RemoveListener(engine::Bind(this, &AbstractReaction::StartReaction));
}

void AutoAfterburner::OnReaction(float /*delay*/) {
    if (aligned() && !inRange()) {
        m_afterburnerProvider->Activate();
    }
}

}  // namespace VorunGames::Navigation

namespace VorunGames::Flight {

void AutoShooter::OnLifecycleBegin() {
    AbstractAttackAutomation::OnLifecycleBegin();
    m_shootingProvider = FindInParents<DamageModel::IShootingProvider>();
    m_targetProvider = FindInParents<Navigation::ITargetProvider>();
    // A new target can already be in range and aligned without either state changing, so the
    // switch itself calls for a decision.
    m_targetProvider->onTarget().AddListener(engine::Bind(this, &AbstractReaction::StartReaction));
}

void AutoShooter::OnLifecycleComplete() {
    AbstractAttackAutomation::OnLifecycleComplete();
    m_targetProvider->onTarget().RemoveListener(engine::Bind(this, &AbstractReaction::StartReaction));
}

void AutoShooter::OnDisabled() {
    AbstractReaction::OnDisabled();
    // A trigger held at this moment would otherwise stay held with the automation switched off.
    m_shootingProvider->Deactivate();
}

void AutoShooter::OnReaction(float /*delay*/) {
    const engine::Ref<engine::Node> target = m_targetProvider->Current();
    // A target with no destruction provider is treated like no target, and the trigger is
    // released.
    const auto life = target ? target->FindInChildren<DamageModel::IDestructionProvider>() : nullptr;
    if (life && !life->IsDestructed() && inRange() && aligned()) {
        m_shootingProvider->Activate();
    } else {
        m_shootingProvider->Deactivate();
    }
}

}  // namespace VorunGames::Flight
