#pragma once

#include "aircraft/flight/aircraft.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

/// Shows an Aircraft's knob and afterburner on the HUD, and plays its engine.
class AircraftView final : public engine::Component {
public:
    engine::Ref<Aircraft> aircraft;

    /// Gets the triggers "Show", "Active", "Cooldown" and "Ready".
    engine::Ref<engine::Animator> throttleAnimator;
    engine::Ref<engine::Text> throttleValue;
    std::string throttleValueFormat = "{0:0} %";
    engine::Ref<engine::Text> throttleCooldown;
    std::string throttleCooldownFormat = "{0:1}";
    engine::Ref<engine::AudioSource> afterburnerActiveAudio;
    engine::Ref<engine::AudioSource> afterburnerReadyAudio;
    engine::Ref<engine::AudioSource> compressorAudio;
    engine::Ref<engine::AudioSource> nozzleAudio;

    /// Both by actual throttle.
    engine::Curve compressorPitch;
    engine::Curve nozzleVolume;

    static void Describe(engine::TypeBuilder<AircraftView>& type);

private:
    void OnLateFrame() override;
    void AnnounceChanges(const RechargableActivation& afterburner);

    // What was shown last.
    float m_knob = 0;
    bool m_active = false;
    bool m_cooldown = false;
    bool m_ready = false;
};
