/*
 * Turns a held trigger into shots. While the gun fires, OnFrame adds up time, raises onShot with
 * the number of shots due and takes them from the magazine. An empty magazine stops the fire and
 * starts the recharge timer, which ends in OnRecharged.
 */
#include "aircraft/damage/shooter.h"

#include "aircraft/damage/rate_of_fire.h"

namespace VorunGames::DamageModel {

using engine::Clock;

void Shooter::Describe(engine::TypeBuilder<Shooter>& type) {
    type.Field("rate", &Shooter::rate)
        .Field("ammo", &Shooter::ammo)
        .Field("rechargingDuration", &Shooter::rechargingDuration)
        .Method("Activate", &Shooter::Activate)
        .Method("Deactivate", &Shooter::Deactivate);
}

void Shooter::Activate() {
    m_accumulatedShootingTime = engine::Clamp(Clock::Now() - m_stopShootingTimeStamp, 0, ShotInterval(rate));
    SetShooting(m_current > 0 && !IsRecharging());
    // Follows the outcome, not the call: an Activate refused for an empty magazine or a running
    // recharge leaves the trigger unheld, so OnRecharged won't open fire.
    m_shootingTrigger = m_isShooting;
}

void Shooter::Deactivate() {
    SetShooting(false);
    m_shootingTrigger = false;
}

void Shooter::OnDeploy() {
    recharging.onComplete.AddListener(engine::Bind(this, &Shooter::OnRecharged));
}

void Shooter::OnDefaults() {
    SetEnabled(true);
    m_shootingTrigger = false;
    // Written directly and not through SetShooting, so a reset raises no onShooting.
    m_isShooting = false;
    m_current = ammo;
    m_stopShootingTimeStamp = Clock::Now();
}

void Shooter::OnFrame() {
    if (!FakeMode()) {
        recharging.Update();
    }
    if (!m_isShooting) {
        return;
    }
    m_accumulatedShootingTime += Clock::Delta();
    // At 600 a minute, 0.35 s with two rounds left gives two shots and keeps 0.05 s; the third is
    // dropped, not owed.
    if (const int shots = TakeDueShots(m_accumulatedShootingTime, rate, m_current); shots > 0) {
        m_current -= FakeMode() ? 0 : shots;
        m_onShot.Invoke(shots);
    }
    if (!FakeMode() && m_current <= 0) {
        SetShooting(false);
        recharging.Start(rechargingDuration);
    }
}

void Shooter::OnRecharged(float duration) {
    // Refilled before anyone is told, so listeners find a full magazine.
    m_current = ammo;
    SetShooting(m_shootingTrigger);
    m_onRechargingComplete.Invoke(duration);
}

void Shooter::SetShooting(bool shooting) {
    if (std::exchange(m_isShooting, shooting) != shooting) {
        m_actionProvider->OnAction();
        m_onShooting.Invoke(shooting);
    }
}

}  // namespace VorunGames::DamageModel
