/*
 * Fades a canvas group together with the scene's fog, and switches a node off once its clip has
 * played. Process flips the state and runs a ramp that calls Apply in each frame.
 */
#include "presentation/hud/transition_animations.h"

#include "engine/animation/clip_player.h"
#include "engine/render/environment.h"
#include "foundation/sequences/animation_execution_agent.h"
#include "presentation/hud/ramp.h"

namespace {

constexpr float kShowDelay = 0.2F;
constexpr float kFadeSeconds = 0.3F;
constexpr float kHiddenFogDensity = 0.03F;

}  // namespace

void VehicleSwitcherAnimation::Describe(engine::TypeBuilder<VehicleSwitcherAnimation>& type) {
    type.Field("canvasGroup", &VehicleSwitcherAnimation::canvasGroup)
        .Field("sync", &VehicleSwitcherAnimation::sync)
        .Field("active", &VehicleSwitcherAnimation::active);
}

void VehicleSwitcherAnimation::OnEnabled() {
    m_fading = active ? 1 : 0;
    // Apply adds to this stored density, not to the current one, so repeated fades do not pile up.
    m_initFogDensity = engine::Environment::Current().fogDensity;
}

engine::Routine VehicleSwitcherAnimation::Process() {
    active = !active;
    // The copy keeps this run's direction if another run flips `active` during the delay.
    const bool shows = active;
    if (shows) {
        co_yield engine::Seconds(kShowDelay);
    }
    // Starting from m_fading lets a fade that was cut short continue from where it stands.
    const engine::Routine ramp = presentation::Ramp<VehicleSwitcherAnimation>(this, &VehicleSwitcherAnimation::Apply,
                                                                              m_fading, shows ? 1 : 0, kFadeSeconds);
    if (sync) {
        co_yield ramp;
    } else {
        StartRoutine(ramp);
    }
}

void VehicleSwitcherAnimation::Apply(float fading) {
    m_fading = fading;
    canvasGroup->alpha = fading;
    // At a fading of 0.5 the fog is 0.015 above its stored density; at 1 it is back to it.
    engine::Environment::Current().fogDensity = m_initFogDensity + (1 - fading) * kHiddenFogDensity;
}

void AnimationDisabler::OnEnabled() {
    // A routine left from an earlier enabling could otherwise switch the node off during the new
    // playback.
    StopAllRoutines();
    StartRoutine(Disable());
}

engine::Routine AnimationDisabler::Disable() {
    const engine::Ref<engine::ClipPlayer> player = Find<engine::ClipPlayer>();
    player->Play();
    co_yield VorunGames::ExecutionSequenceManagement::WhilePlaying(player);
    node().SetActive(false);
}
