#pragma once

#include "engine/particles/particle_system.h"
#include "local/radar/radar.h"

namespace VorunGames::Audio {
class PlayRandomAudio;
}

/// Shows each salvo of flares, and gives every heat-seeker that is locked on the aircraft a chance to lose it.
class CounterMeasureElement final : public engine::Component {
public:
    float efficiency = 0;  ///< That chance, for each flare.
    engine::Signal<engine::Ref<Radar>> onSuccess;

    static void Describe(engine::TypeBuilder<CounterMeasureElement>& type);

    void OnShot(int count);
    void Shot() { OnShot(1); }

private:
    void OnCreated() override;
    void OnEnabled() override { m_index = 0; }

    engine::Ref<Radar> m_radar;
    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
    std::size_t m_index = 0;
    std::vector<engine::Ref<Radar>> m_affected;
};

/// The flare dispenser. Once activated it fires for as long as a heat-seeker is locked on its aircraft.
class CounterMeasure final : public engine::Component {
public:
    enum class ShootingStatus { standby, active };

    int rate = 600;  ///< Flares a minute.
    int ammo = 30;
    int current = 0;
    ShootingStatus shootingStatus = ShootingStatus::standby;
    engine::Signal<ShootingStatus> onShootingStatus;
    engine::Signal<int> onShot;

    static void Describe(engine::TypeBuilder<CounterMeasure>& type);

    void Activate();
    void Disable() { m_activated = false; }

    /// It stays so once it is empty.
    bool IsActivated() const { return m_activated; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }

    engine::Routine Dispense();
    void FireSalvo(int count);
    void SetStatus(ShootingStatus status);

    engine::Ref<Radar> m_radar;
    engine::Ref<VorunGames::Audio::PlayRandomAudio> m_audio;
    engine::Ref<CounterMeasureElement> m_element;
    bool m_activated = false;
};
