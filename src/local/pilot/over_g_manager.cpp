/*
 * Turns the pilot's overload into vignette, sepia, a mixer filter and a sound, all through Apply.
 * While enabled it follows the live overload each frame, and Restore plays a fade from a captured
 * one instead. The screen effects belong to a shared service, so destruction puts them back.
 */
#include "local/pilot/over_g_manager.h"

#include "engine/render/post_processing.h"

using engine::Clock;
using engine::Routine;

void OverGManager::Describe(engine::TypeBuilder<OverGManager>& type) {
    type.Field("gSense", &OverGManager::gSense)
        .Field("mixer", &OverGManager::mixer)
        .Field("volume", &OverGManager::volume)
        .Field("filter", &OverGManager::filter)
        .Field("blink", &OverGManager::blink)
        .Field("fade", &OverGManager::fade)
        .Field("sepia", &OverGManager::sepia);
}

void OverGManager::OnCreated() {
    m_audio = Find<engine::AudioSource>();
    // Kept as the base that the blink curve is added to, and as the value to restore at the end.
    m_initBlink = engine::Service<engine::PostProcessing>().vignetteBlink;
}

void OverGManager::OnLateFrame() {
    Apply(gSense->overLoad);
    // The sound is switched only when its state and the strain disagree, not on every frame.
    if (const bool strained = gSense->overLoad > 0; strained != m_audio->isPlaying()) {
        strained ? m_audio->Play() : m_audio->Stop();
    }
}

void OverGManager::OnDestroyed() {
    auto& effects = engine::Service<engine::PostProcessing>();
    effects.vignetteBlink = m_initBlink;
    effects.vignetteFade = effects.sepia = 0;
    mixer->SetFloat(FILTER, filter.Evaluate(0));
    Silence();
}

Routine OverGManager::Restore(float duration) {
    // Captured once, so the fade is linear whatever the sense does meanwhile: from 0.8 over 3
    // seconds, 0.4 is applied after 1.5. A duration of 0 skips the loop, and with it the division.
    const float overLoad = gSense->overLoad;
    const float end = Clock::Now() + duration;
    while (Clock::Now() < end) {
        Apply(overLoad * (end - Clock::Now()) / duration);
        co_yield engine::NextFrame();
    }
    Silence();
}

void OverGManager::Apply(float overLoad) {
    auto& effects = engine::Service<engine::PostProcessing>();
    effects.vignetteBlink = m_initBlink + blink.Evaluate(overLoad);
    effects.vignetteFade = fade.Evaluate(overLoad);
    effects.sepia = sepia.Evaluate(overLoad);
    mixer->SetFloat(FILTER, filter.Evaluate(overLoad));
    m_audio->volume = volume.Evaluate(overLoad);
}

void OverGManager::Silence() {
    m_audio->volume = 0;
    m_audio->Stop();
}
