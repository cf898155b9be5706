/*
 * Plays the sounds of guns, hull hits and passing aircraft in answer to events. The gun and hull
 * voices subscribe in OnCreated, after the VariedVoice setup that stores the source and its pitch,
 * while the flyby waits for a trigger. Clips then go out through PlayOneOf or, for the gun,
 * through a start, loop and end sequence over two sources.
 */
#include "tutorial/audio/combat_sounds.h"

#include "engine/physics/collider.h"
#include "presentation/audio/playback.h"

void AutocannonAudio::Describe(engine::TypeBuilder<AutocannonAudio>& type) {
    type.Base<VariedVoice>()
        .Field("start", &AutocannonAudio::start)
        .Field("loop", &AutocannonAudio::loop)
        .Field("end", &AutocannonAudio::end);
}

void AutocannonAudio::OnCreated() {
    VariedVoice::OnCreated();
    // Index 1 is the second source; the base has already taken the first, so the node needs both.
    m_loopSource = node().FindAll<engine::AudioSource>().at(1);
    Find<Shooter>()->onShootingStatus.AddListener(engine::Bind(this, &AutocannonAudio::OnShootingStatus));
}

void AutocannonAudio::OnShootingStatus(Shooter::ShootingStatus status) {
    if (status == Shooter::ShootingStatus::active) {
        // Varied before the burst begins, so that the start clip already has the new pitch. This
        // touches the first source only, not the loop's.
        VaryPitch();
        VorunGames::Audio::StartGunfire(source(), *m_loopSource, start, loop);
    } else {
        VorunGames::Audio::StopGunfire(source(), *m_loopSource, end);
    }
}

void HullHitAudio::Describe(engine::TypeBuilder<HullHitAudio>& type) {
    type.Base<VariedVoice>()
        .Field("hull", &HullHitAudio::hull)
        .Field("ringing", &HullHitAudio::ringing)
        .Field("clips", &HullHitAudio::clips)
        .Field("playAmount", &HullHitAudio::playAmount);
}

void HullHitAudio::OnCreated() {
    VariedVoice::OnCreated();
    hull->onDamage.AddListener(engine::Bind(this, &HullHitAudio::OnDamage));
}

void HullHitAudio::OnDamage() {
    // With playAmount 0.25 about a quarter of the hits get past this; with 1 none is dropped, as
    // the random value does not exceed 1.
    if (engine::Random::Value() > playAmount) {
        return;
    }
    PlayOneOf(clips);
    // A ringing that still sounds is left to run on, so rapid hits do not restart it.
    if (ringing && !ringing->isPlaying()) {
        ringing->Play();
    }
}

void VehicleFlyby::Describe(engine::TypeBuilder<VehicleFlyby>& type) {
    type.Base<VariedVoice>()
        .Field("face", &VehicleFlyby::face)
        .Field("back", &VehicleFlyby::back)
        .Method("Face", &VehicleFlyby::Face)
        .Method("Back", &VehicleFlyby::Back);
}

void VehicleFlyby::OnTriggerEntered(engine::Collider& other) {
    // Compares headings, not positions: 180 degrees is head-on and plays Face, 30 is nearly the
    // same course and plays Back. Exactly 90 counts as Face.
    if (engine::Angle(node().forward(), other.node().forward()) >= 90) {
        Face();
    } else {
        Back();
    }
}
