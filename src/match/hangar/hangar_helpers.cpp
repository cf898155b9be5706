/*
 * Three independent components of the hangar: a step that hands over to the hangar's group, a
 * sound for a screen that opens, and a pedestal that grows with its model. Each finds its partner
 * when it is created or started, and then acts when called or signalled.
 */
#include "match/hangar/hangar_helpers.h"

#include "engine/audio/audio_source.h"
#include "foundation/screens/screen_controller.h"
#include "foundation/spawners/spawn_provider.h"
#include "match/outfitting/model_size.h"

using VorunGames::UI::Screens::ScreenController;

void HangarExecutionManagerProxy::Describe(engine::TypeBuilder<HangarExecutionManagerProxy>& type) {
    type.Field("sync", &HangarExecutionManagerProxy::sync);
}

void HangarExecutionManagerProxy::OnStarted() {
    m_manager = engine::Node::FindByTag("Hangar")->Find<VorunGames::ExecutionSequenceManagement::ExecutionGroup>();
}

engine::Routine HangarExecutionManagerProxy::Process() {
    if (sync) {
        // Yielding the group holds this step, and so whatever waits for it, until the group is
        // done.
        co_yield m_manager;
    } else {
        StartRoutine(m_manager);
    }
}

void ScreenAudioPlayer::OnCreated() {
    Find<ScreenController>()->onScreenVisibilityChange.AddListener(
        engine::Bind(this, &ScreenAudioPlayer::OnVisibility));
}

// The listener is added only on creation, so enabling the component again does not bring the sound
// back.
void ScreenAudioPlayer::OnDisabled() {
    Find<ScreenController>()->onScreenVisibilityChange.RemoveListener(
        engine::Bind(this, &ScreenAudioPlayer::OnVisibility));
}

void ScreenAudioPlayer::OnVisibility(bool showing) {
    if (showing) {
        Find<engine::AudioSource>()->Play();
    }
}

void OutfittingSpotConfigurator::Describe(engine::TypeBuilder<OutfittingSpotConfigurator>& type) {
    type.Field("spot", &OutfittingSpotConfigurator::spot).Field("scale", &OutfittingSpotConfigurator::scale);
}

void OutfittingSpotConfigurator::OnCreated() {
    Find<VorunGames::Spawners::ISpawnProvider>()->onActivate().AddListener(
        engine::Bind(this, &OutfittingSpotConfigurator::Fit));
}

void OutfittingSpotConfigurator::Fit(const engine::Ref<engine::Node>& model) {
    // The same factor on all three axes: with the default scale, a model 15 metres long, if that
    // is its largest size, gives 1.5.
    spot->SetLocalScale(engine::Vec3(VorunGames::Outfitting::LargestSize(*model) * scale));
}
