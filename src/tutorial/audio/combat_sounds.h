#pragma once

#include "local/hull/hull.h"
#include "local/weapons/shooter.h"
#include "tutorial/audio/varied_voice.h"

/// The gun beside it. Of the node's two audio sources the first plays the start and the end, the second the loop.
class AutocannonAudio final : public VariedVoice {
public:
    engine::Ref<engine::AudioClip> start;
    engine::Ref<engine::AudioClip> loop;
    engine::Ref<engine::AudioClip> end;

    AutocannonAudio() : VariedVoice(0.1F) {}

    static void Describe(engine::TypeBuilder<AutocannonAudio>& type);

private:
    void OnCreated() override;
    void OnShootingStatus(Shooter::ShootingStatus status);

    engine::Ref<engine::AudioSource> m_loopSource;
};

class HullHitAudio final : public VariedVoice {
public:
    engine::Ref<Hull> hull;
    engine::Ref<engine::AudioSource> ringing;  ///< May be left out.
    Clips clips;
    float playAmount = 1;  ///< The share of the hits that are heard.

    HullHitAudio() : VariedVoice(0.1F) {}

    static void Describe(engine::TypeBuilder<HullHitAudio>& type);

private:
    void OnCreated() override;
    void OnDamage();
};

/// The whoosh of an aircraft, for whatever enters the trigger on its node.
class VehicleFlyby final : public VariedVoice {
public:
    Clips face;  ///< Head-on.
    Clips back;  ///< On the same course.

    VehicleFlyby() : VariedVoice(0) {}

    static void Describe(engine::TypeBuilder<VehicleFlyby>& type);

    void Face() { PlayOneOf(face); }
    void Back() { PlayOneOf(back); }

private:
    void OnTriggerEntered(engine::Collider& other) override;
};
