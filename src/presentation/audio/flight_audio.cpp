/*
 * Drives the pitch and volume of flight sounds from the aircraft's providers, once per late frame.
 * The base class enables a component only while the hub holds an aircraft, so the frame methods
 * use `m_provider` without testing it. Each OnCreated() finds its sources or player before it
 * calls the base.
 */
#include "presentation/audio/flight_audio.h"

#include <utility>

namespace VorunGames::Audio {

void JetAudio::Describe(engine::TypeBuilder<JetAudio>& type) {
    type.Field("compressorPitch", &JetAudio::compressorPitch).Field("nozzleVolume", &JetAudio::nozzleVolume);
}

void JetAudio::OnCreated() {
    m_audioSources = node().FindAllInChildren<engine::AudioSource>();
    AbstractFlightAudio::OnCreated();
}

void JetAudio::OnLateFrame() {
    const float throttle = m_provider->ActualThrottle();
    m_audioSources.at(0)->pitch = compressorPitch.Evaluate(throttle);
    m_audioSources.at(1)->volume = nozzleVolume.Evaluate(throttle);
}

void AirflowBreakAudio::Describe(engine::TypeBuilder<AirflowBreakAudio>& type) {
    type.Field("velocityAxis", &AirflowBreakAudio::velocityAxis).Field("volume", &AirflowBreakAudio::volume);
}

void AirflowBreakAudio::OnCreated() {
    m_audioSource = FindInParents<engine::AudioSource>();
    AbstractFlightAudio::OnCreated();
}

void AirflowBreakAudio::OnControlTargetBreak(const engine::Ref<engine::Node>& target) {
    AbstractFlightAudio::OnControlTargetBreak(target);
    // No late frame follows to change the volume, which would stay at its last value, so it is set
    // to that of zero speed.
    m_audioSource->volume = volume.Evaluate(0);
}

void AirflowBreakAudio::OnLateFrame() {
    // The product is taken axis by axis: with an axis of (0, 0, 1), a velocity of (10, -5, 200)
    // gives 200. The length drops the sign, so flying backwards counts the same.
    m_audioSource->volume = volume.Evaluate(glm::length(m_provider->LocalVelocity() * velocityAxis));
}

void SupersonicAudio::Describe(engine::TypeBuilder<SupersonicAudio>& type) {
    type.Field("supersonicThroshold", &SupersonicAudio::supersonicThroshold);
}

void SupersonicAudio::OnCreated() {
    m_playAudio = FindInParents<IPlayAudio>();
    AbstractFlightAudio::OnCreated();
}

void SupersonicAudio::OnControlTargetSet(const engine::Ref<engine::Node>& target) {
    // Each aircraft starts as subsonic, so one taken above the threshold counts as crossing it on
    // its first late frame.
    m_supersonic = false;
    AbstractFlightAudio::OnControlTargetSet(target);
}

void SupersonicAudio::OnLateFrame() {
    // Stores this frame's answer and returns the last one, so that only the crossing counts: with
    // a threshold of 325, speeds of 320, 326 and 330 sound at 326 alone. A crossing while the
    // player is still sounding is skipped.
    const bool wasSupersonic = std::exchange(m_supersonic, m_provider->LocalVelocity().z > supersonicThroshold);
    if (m_supersonic && !wasSupersonic && !m_playAudio->IsPlaying()) {
        m_playAudio->PlayIfReady(false);
    }
}

}  // namespace VorunGames::Audio
