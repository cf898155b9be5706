/*
 * Answers each hit by running a routine that moves the shared post-processing blur along a curve
 * and then clears it.
 */
#include "local/pilot/hit_blur_manager.h"

#include "engine/render/post_processing.h"

using engine::Clock;
using engine::Routine;

void HitBlurManager::Describe(engine::TypeBuilder<HitBlurManager>& type) {
    type.Field("player", &HitBlurManager::player).Field("valueChanging", &HitBlurManager::valueChanging);
}

void HitBlurManager::OnStarted() {
    player->onDamage.AddListener(engine::Bind(this, &HitBlurManager::OnHit));
}

void HitBlurManager::OnHit() {
    // The HUD may be switched off while the player can still be hit.
    if (node().activeInHierarchy()) {
        // Two routines must not write the same blur. The new one starts from the strength the old
        // one left.
        StopAllRoutines();
        StartRoutine(Blur());
    }
}

Routine HitBlurManager::Blur() {
    float& blur = engine::Service<engine::PostProcessing>().blur;
    const float before = blur;
    const float end = Clock::Now() + valueChanging.duration();
    while (Clock::Now() < end) {
        // The curve runs backwards, from its duration to 0. With 0.5 seconds in all, it is read at
        // 0.3 after 0.2 seconds.
        blur = engine::Lerp(before, 1.0F, valueChanging.Evaluate(end - Clock::Now()));
        co_yield engine::NextFrame();
    }
    ClearBlur();
}

void HitBlurManager::ClearBlur() {
    engine::Service<engine::PostProcessing>().blur = 0;
}
