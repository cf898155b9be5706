/*
 * Drives the jet's sounds from its flight state after each frame's movement. Throttle and view
 * angle set the pitch and volume of the engine sources, while speed sets a highpass cutoff on the
 * mixer and triggers the sonic boom. The afterburner is the exception: it arrives as an event. A
 * second component sets the volume of the airflow from the body's velocity.
 */
#include "tutorial/audio/jet_audio_controller.h"

#include <limits>

#include "engine/render/camera.h"
#include "foundation/execution_order.h"

namespace {

constexpr std::string_view kFilter = "Jet Highpass";

}  // namespace

void JetAudioController::Describe(engine::TypeBuilder<JetAudioController>& type) {
    using Self = JetAudioController;
    type.ExecutionOrder(VorunGames::Order::kBeforeAnchors)
        .Field("flight", &Self::flight)
        .Field("mixer", &Self::mixer)
        .Field("jetCompressor", &Self::jetCompressor)
        .Field("jetNozzle", &Self::jetNozzle)
        .Field("jetAfterburner", &Self::jetAfterburner)
        .Field("sonicBarrier", &Self::sonicBarrier)
        .Field("superSonicHighpassFilter", &Self::superSonicHighpassFilter)
        .Field("jetNozzleAngleVolume", &Self::jetNozzleAngleVolume)
        .Field("jetCompressorPitch", &Self::jetCompressorPitch)
        .Field("jetNozzleVolume", &Self::jetNozzleVolume);
}

void JetAudioController::OnCreated() {
    flight->onAfterburner.AddListener(engine::Bind(this, &JetAudioController::OnAfterburner));
}

void JetAudioController::OnAfterburner(AircraftFlight::AfterburnerStatus status) {
    if (status == AircraftFlight::AfterburnerStatus::active) {
        jetAfterburner->Play();
    }
}

void JetAudioController::OnLateFrame() {
    const float throttle = flight->ActualThrottle();
    jetCompressor->pitch = jetCompressorPitch.Evaluate(throttle);
    // The two curves multiply, so either one at 0 silences the nozzle whatever the other says.
    jetNozzle->volume = jetNozzleVolume.Evaluate(throttle) * jetNozzleAngleVolume.Evaluate(ViewAngle());
    FollowSoundBarrier();
}

float JetAudioController::ViewAngle() const {
    const engine::Node& aircraft = flight->node();
    // The second vector runs from the main camera to the aircraft. A camera straight behind gives
    // 0 degrees, one straight ahead of the nose gives 180.
    return engine::Angle(aircraft.forward(), aircraft.position() - engine::Camera::Main()->node().position());
}

void JetAudioController::FollowSoundBarrier() {
    const float cutOff = superSonicHighpassFilter.Evaluate(glm::length(flight->Velocity()));
    mixer->SetFloat(kFilter, cutOff);
    // The largest float lies beyond any real speed, so this reads the curve's final value without
    // knowing its last key. Exact equality works because past that key both calls yield the same
    // number.
    const bool through = cutOff == superSonicHighpassFilter.Evaluate(std::numeric_limits<float>::max());
    // Suppose the curve rises from 0 to 800. At 800 the boom plays once; falling to 400 and back
    // to 800 plays nothing, since only 0 clears the flag. If an earlier boom still sounds, the
    // flag stays false and the next frame tries again.
    if (through && !m_superSonic && !sonicBarrier->isPlaying()) {
        m_superSonic = true;
        sonicBarrier->Play();
    } else if (cutOff == 0) {
        m_superSonic = false;
    }
}

void AirflowBreakAudioController::Describe(engine::TypeBuilder<AirflowBreakAudioController>& type) {
    type.Field("m_rigidbody", &AirflowBreakAudioController::m_rigidbody)
        .Field("volume", &AirflowBreakAudioController::volume);
}

void AirflowBreakAudioController::OnLateFrame() {
    // In the aircraft's own frame y is the flow through the wing plane. A local velocity of (3,
    // -12, 200) evaluates the curve at 12, the same as for +12.
    const engine::Vec3 air = m_rigidbody->node().DirectionToLocal(m_rigidbody->velocity);
    m_audioSource->volume = volume.Evaluate(std::abs(air.y));
}
