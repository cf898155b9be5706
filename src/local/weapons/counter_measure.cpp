/*
 * Dispenses flares while an infrared threat lasts and ammunition remains. Activate starts
 * Dispense, which each frame hands the shots that are due to FireSalvo; that spends them, signals,
 * plays a sound and lets the element try to break the seekers' locks. m_activated both bars a
 * second start and, once cleared by Disable, ends the loop.
 */
#include "local/weapons/counter_measure.h"

#include "aircraft/damage/rate_of_fire.h"
#include "presentation/audio/play_random_audio.h"

using engine::Clock;
using engine::Ref;
using engine::Routine;

void CounterMeasureElement::Describe(engine::TypeBuilder<CounterMeasureElement>& type) {
    type.Field("efficiency", &CounterMeasureElement::efficiency)
        .Field("onSuccess", &CounterMeasureElement::onSuccess)
        .Method("Shot", &CounterMeasureElement::Shot);
}

void CounterMeasureElement::OnCreated() {
    m_radar = FindInParents<Radar>();
    m_systems = node().FindAllInChildren<engine::ParticleSystem>();
}

void CounterMeasureElement::OnShot(int count) {
    // One particle is emitted for each salvo, whatever its count, from the systems in turn. At
    // least one system must exist, since at() throws on an empty list.
    m_systems.at(m_index)->Emit(1);
    m_index = (m_index + 1) % m_systems.size();

    // Collected first, because BreakTarget may change the threats list during the walk.
    m_affected.clear();
    for (const Ref<Radar>& threat : m_radar->threats) {
        // With efficiency 0.2, a salvo of three is tested against 0.6.
        if (threat->type == Radar::Type::IR && engine::Random::Value() < efficiency * static_cast<float>(count)) {
            m_affected.push_back(threat);
        }
    }
    for (const Ref<Radar>& seeker : m_affected) {
        seeker->BreakTarget();
        onSuccess.Invoke(seeker);
    }
}

void CounterMeasure::Describe(engine::TypeBuilder<CounterMeasure>& type) {
    type.Field("rate", &CounterMeasure::rate)
        .Field("ammo", &CounterMeasure::ammo)
        .Field("onShootingStatus", &CounterMeasure::onShootingStatus)
        .Field("onShot", &CounterMeasure::onShot)
        .Method("Activate", &CounterMeasure::Activate)
        .Method("Disable", &CounterMeasure::Disable);
}

void CounterMeasure::OnCreated() {
    m_radar = FindInParents<Radar>();
    m_audio = Find<VorunGames::Audio::PlayRandomAudio>();
    m_element = Find<CounterMeasureElement>();
}

void CounterMeasure::OnEnabled() {
    shootingStatus = ShootingStatus::standby;
    m_activated = false;
    current = ammo;
}

void CounterMeasure::Activate() {
    if (!std::exchange(m_activated, true)) {
        // After a Disable, the old routine may still be waiting for its next frame; without this,
        // two could dispense at once.
        StopAllRoutines();
        StartRoutine(Dispense());
    }
}

Routine CounterMeasure::Dispense() {
    SetStatus(ShootingStatus::active);
    // Credits up to one shot interval, so that the first flare need not wait for it.
    float accumulated = std::min(Clock::Now(), VorunGames::DamageModel::ShotInterval(rate));
    while (m_activated && m_radar->HasThreat(Radar::Type::IR)) {
        accumulated += Clock::Delta();
        if (const int count = VorunGames::DamageModel::TakeDueShots(accumulated, rate, current); count > 0) {
            FireSalvo(count);
        }
        if (current <= 0) {
            // m_activated stays set here, so Activate does nothing until Disable or the next
            // enabling clears it.
            SetStatus(ShootingStatus::standby);
            co_return;
        }
        co_yield engine::NextFrame();
    }
    SetStatus(ShootingStatus::standby);
    m_activated = false;
}

void CounterMeasure::FireSalvo(int count) {
    current -= count;
    onShot.Invoke(count);
    m_audio->Play(false);
    if (m_element) {
        m_element->OnShot(count);
    }
}

void CounterMeasure::SetStatus(ShootingStatus status) {
    shootingStatus = status;
    onShootingStatus.Invoke(status);
}
