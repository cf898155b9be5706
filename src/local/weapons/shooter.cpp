/*
 * Activate starts the Fire routine, which on each frame spends the rounds that have fallen due and
 * passes their number to the listeners and to the striking element. An empty magazine sends it
 * into Recharge, after which it fires on if the trigger is still held. Disable only lowers a flag,
 * which the routine notices when it next runs.
 */
#include "local/weapons/shooter.h"

#include "aircraft/damage/rate_of_fire.h"

using engine::Clock;
using engine::Routine;

void Shooter::Describe(engine::TypeBuilder<Shooter>& type) {
    type.Field("rate", &Shooter::rate)
        .Field("ammo", &Shooter::ammo)
        .Field("recharging", &Shooter::recharging)
        .Field("onShootingStatus", &Shooter::onShootingStatus)
        .Field("onRechargingStatus", &Shooter::onRechargingStatus)
        .Field("onShot", &Shooter::onShot)
        .Method("Activate", &Shooter::Activate)
        .Method("Disable", &Shooter::Disable);
}

void Shooter::OnEnabled() {
    // Set directly and not through SetStatus, so enabling sends no signal.
    shootingStatus = ShootingStatus::standby;
    rechargingStatus = RechargingStatus::ready;
    m_activated = false;
    current = ammo;
}

void Shooter::Activate() {
    if (!m_activated && rechargingStatus == RechargingStatus::ready) {
        m_activated = true;
        // After a quick release and press, the old Fire may still be waiting for its next frame.
        // Left alone, it would see the flag raised again and fire beside the new one from the same
        // magazine.
        StopAllRoutines();
        StartRoutine(Fire());
    }
}

Routine Shooter::Fire() {
    SetStatus(ShootingStatus::active);
    // Up to one interval is credited in advance, so that the first round need not wait for it.
    m_accumulatedShootingTime = std::min(Clock::Now(), VorunGames::DamageModel::ShotInterval(rate));
    while (m_activated) {
        FireDueRounds();
        if (current > 0) {
            co_yield engine::NextFrame();
            continue;
        }
        SetStatus(ShootingStatus::standby);
        // The magazine then stays empty until the component is enabled again.
        if (recharging < 0) {
            co_return;
        }
        co_yield Recharge();
        // Letting go does not cut a recharge short, so the trigger is looked at again afterwards.
        if (m_activated) {
            SetStatus(ShootingStatus::active);
        }
    }
    // Standby has already been signalled if the magazine ran out, and is not sent twice.
    if (shootingStatus == ShootingStatus::active) {
        SetStatus(ShootingStatus::standby);
    }
}

Routine Shooter::Recharge() {
    SetStatus(RechargingStatus::recharging);
    co_yield engine::Seconds(recharging);
    current = ammo;
    SetStatus(RechargingStatus::ready);
}

void Shooter::FireDueRounds() {
    m_accumulatedShootingTime += Clock::Delta();
    if (const int count = VorunGames::DamageModel::TakeDueShots(m_accumulatedShootingTime, rate, current); count > 0) {
        // Lowered before the signal, so that a listener to the first single shot of 30 reads 29.
        current -= count;
        onShot.Invoke(count);
        if (m_strikingElement) {
            m_strikingElement->OnShot(count);
        }
    }
}

void Shooter::SetStatus(ShootingStatus status) {
    shootingStatus = status;
    onShootingStatus.Invoke(status);
}

void Shooter::SetStatus(RechargingStatus status) {
    rechargingStatus = status;
    onRechargingStatus.Invoke(status);
}
