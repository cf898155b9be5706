/*
 * Turns what an aircraft's gun, throttle and afterburner do into animator triggers. On receiving
 * an aircraft, each animator controller subscribes to its providers and fires a trigger for the
 * state it finds; on a break it unsubscribes. Throttle changes are found by polling in each late
 * frame, the rest arrives through events. The last class only passes the aircraft's front end on
 * to a view.
 */
#include "presentation/hud/panel_animators.h"

#include "engine/animation/animator.h"

namespace VorunGames::UI {

using engine::Bind;
using engine::Node;
using engine::Ref;

void UIGunAnimatorController::Describe(engine::TypeBuilder<UIGunAnimatorController>& type) {
    type.Method("ShowRecharging", &UIGunAnimatorController::ShowRecharging);
}

// Without an aircraft, or with a gun that is not recharging, the call does nothing.
void UIGunAnimatorController::ShowRecharging() {
    if (m_shootingProvider && m_shootingProvider->IsRecharging()) {
        Fire(SHOW);
    }
}

void UIGunAnimatorController::OnControlTargetSet(const Ref<Node>& target) {
    m_shootingProvider = target->FindInChildren<DamageModel::IShootingProvider>();
    m_shootingProvider->onShooting().AddListener(Bind(this, &UIGunAnimatorController::OnShooting));
    m_shootingProvider->onRechargingStart().AddListener(Bind(this, &UIGunAnimatorController::OnRechargingStart));
    m_shootingProvider->onRechargingComplete().AddListener(Bind(this, &UIGunAnimatorController::OnRechargingComplete));
    // An idle gun is announced too, or the panel would go on showing the last aircraft's.
    Fire(m_shootingProvider->IsRecharging() ? RECHARGING : READY);
    // A gun that is already firing gets this trigger after the one above, since the event that
    // reported the start of the burst has passed.
    if (m_shootingProvider->IsShooting()) {
        Fire(ACTIVE);
    }
}

void UIGunAnimatorController::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    // The field is emptied first, so a repeated break finds null and removes nothing twice.
    if (const auto gun = std::exchange(m_shootingProvider, nullptr)) {
        gun->onShooting().RemoveListener(Bind(this, &UIGunAnimatorController::OnShooting));
        gun->onRechargingStart().RemoveListener(Bind(this, &UIGunAnimatorController::OnRechargingStart));
        gun->onRechargingComplete().RemoveListener(Bind(this, &UIGunAnimatorController::OnRechargingComplete));
    }
}

void UIGunAnimatorController::Fire(std::string_view trigger) {
    Find<engine::Animator>()->SetTrigger(trigger);
}

void UIThrottleAnimatorController::OnLateFrame() {
    // The afterburner reference answers for both providers: they are set together, but a break
    // clears only this one. While the afterburner is active the stored throttle stays as it was,
    // so if it was 0.6 before and reads 1 afterwards, the panel is shown then.
    if (!m_afterburnerProvider || m_afterburnerProvider->IsActive()) {
        return;
    }
    const float throttle = m_throttleProvider->Throttle();
    // The exchange stores the new value and yields the old one, so a move from 0.5 to 0.6 fires
    // once and a held throttle not at all.
    if (std::exchange(m_currentThrottle, throttle) != throttle) {
        Fire(SHOW);
    }
}

void UIThrottleAnimatorController::OnControlTargetSet(const Ref<Node>& target) {
    m_throttleProvider = target->FindInChildren<Flight::IThrottleProvider>();
    m_afterburnerProvider = target->FindInChildren<Flight::IAfterburnerProvider>();
    // Taking the present throttle here keeps the first frame from seeing a change from -1 and
    // firing Show.
    m_currentThrottle = m_throttleProvider->Throttle();
    m_afterburnerProvider->onActivate().AddListener(Bind(this, &UIThrottleAnimatorController::OnActivate));
    m_afterburnerProvider->onCooldownStart().AddListener(Bind(this, &UIThrottleAnimatorController::OnCooldownStart));
    m_afterburnerProvider->onCooldownComplete().AddListener(
        Bind(this, &UIThrottleAnimatorController::OnCooldownComplete));
    // Active wins over cooldown, and Ready is what remains when neither holds.
    if (m_afterburnerProvider->IsActive()) {
        Fire(ACTIVE);
    } else {
        Fire(m_afterburnerProvider->IsCooldown() ? COOLDOWN : READY);
    }
    SetEnabled(true);
}

void UIThrottleAnimatorController::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    if (const auto afterburner = std::exchange(m_afterburnerProvider, nullptr)) {
        afterburner->onActivate().RemoveListener(Bind(this, &UIThrottleAnimatorController::OnActivate));
        afterburner->onCooldownStart().RemoveListener(Bind(this, &UIThrottleAnimatorController::OnCooldownStart));
        afterburner->onCooldownComplete().RemoveListener(Bind(this, &UIThrottleAnimatorController::OnCooldownComplete));
    }
    m_currentThrottle = -1;
    SetEnabled(false);
}

void UIThrottleAnimatorController::Fire(std::string_view trigger) {
    Find<engine::Animator>()->SetTrigger(trigger);
}

}  // namespace VorunGames::UI

void ControlsTriggerExtension::OnCreated() {
    // The view is found before the base class runs, so that a target callback from there on has
    // m_view to write to.
    m_view = FindInChildren<AircraftView>();
    AbstractControlTargetHandler::OnCreated();
}
