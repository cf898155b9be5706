#pragma once

#include "engine/audio/audio_source.h"
#include "local/flight/aircraft_flight.h"

/// The player's engine and afterburner, and the sound barrier that thins them out.
class JetAudioController final : public engine::Component {
public:
    engine::Ref<AircraftFlight> flight;
    engine::Ref<engine::AudioMixer> mixer;
    engine::Ref<engine::AudioSource> jetCompressor;
    engine::Ref<engine::AudioSource> jetNozzle;
    engine::Ref<engine::AudioSource> jetAfterburner;
    engine::Ref<engine::AudioSource> sonicBarrier;

    /// By speed. The boom comes as it reaches its final value, and can come again once it has been back at 0.
    engine::Curve superSonicHighpassFilter;
    engine::Curve jetNozzleAngleVolume;  ///< By the angle of view: 0 degrees is from straight behind.
    engine::Curve jetCompressorPitch;    ///< By throttle.
    engine::Curve jetNozzleVolume;       ///< By throttle.

    static void Describe(engine::TypeBuilder<JetAudioController>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    void OnAfterburner(AircraftFlight::AfterburnerStatus status);
    float ViewAngle() const;
    void FollowSoundBarrier();

    bool m_superSonic = false;
};

/// The rush of the air that crosses the wings when the aircraft pulls.
class AirflowBreakAudioController final : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Curve volume;  ///< By the speed of that air.

    static void Describe(engine::TypeBuilder<AirflowBreakAudioController>& type);

private:
    void OnCreated() override { m_audioSource = Find<engine::AudioSource>(); }
    void OnLateFrame() override;

    engine::Ref<engine::AudioSource> m_audioSource;
};
