#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/flight/flight_providers.h"
#include "engine/audio/audio_source.h"
#include "presentation/audio/play_audio.h"

// The sounds that follow how the hub's aircraft flies.
namespace VorunGames::Audio {

/// Is enabled only while the hub holds an aircraft, of which it reads one provider.
template <class Provider>
class AbstractFlightAudio : public Controls::AbstractControlTargetHandler {
protected:
    void OnCreated() override {
        SetEnabled(false);
        AbstractControlTargetHandler::OnCreated();
    }
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override {
        m_provider = target->FindInChildren<Provider>();
        SetEnabled(true);
    }
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { SetEnabled(false); }

    engine::Ref<Provider> m_provider;
};

/// The engine: the first source on or below it is the compressor's whine, the second the nozzle's roar.
class JetAudio final : public AbstractFlightAudio<Flight::IActualThrottleProvider> {
public:
    engine::Curve compressorPitch;
    engine::Curve nozzleVolume;

    static void Describe(engine::TypeBuilder<JetAudio>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    std::vector<engine::Ref<engine::AudioSource>> m_audioSources;
};

/// The rush of air, by the speed along the aircraft's own axes, each weighed by `velocityAxis`.
class AirflowBreakAudio final : public AbstractFlightAudio<Flight::IVelocityProvider> {
public:
    engine::Vec3 velocityAxis{0, 0, 1};
    engine::Curve volume;

    static void Describe(engine::TypeBuilder<AirflowBreakAudio>& type);

private:
    void OnCreated() override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnLateFrame() override;

    engine::Ref<engine::AudioSource> m_audioSource;
};

/// One boom each time the forward speed rises through the threshold.
class SupersonicAudio final : public AbstractFlightAudio<Flight::IVelocityProvider> {
public:
    float supersonicThroshold = 325;

    static void Describe(engine::TypeBuilder<SupersonicAudio>& type);

private:
    void OnCreated() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnLateFrame() override;

    engine::Ref<IPlayAudio> m_playAudio;
    bool m_supersonic = false;
};

}  // namespace VorunGames::Audio
