#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/curve.h"
#include "local/pilot/pilot_g_sense.h"

/// Lets the player see and hear the pilot's overload. Each curve is read at that overload.
class OverGManager final : public engine::Component {
public:
    static constexpr std::string_view FILTER = "Filter";

    engine::Ref<PilotGSense> gSense;
    engine::Ref<engine::AudioMixer> mixer;
    engine::Curve volume;
    engine::Curve filter;
    engine::Curve blink;
    engine::Curve fade;
    engine::Curve sepia;

    static void Describe(engine::TypeBuilder<OverGManager>& type);

    /// Fades the effects out. For somebody else to run, with this component disabled.
    engine::Routine Restore(float duration);

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    void Apply(float overLoad);
    void Silence();

    engine::Ref<engine::AudioSource> m_audio;
    float m_initBlink = 0;
};
