/*
 * Ties the screen's visibility signal to the audio source on the same node, from creation until
 * disabling. Hiding the screen plays nothing.
 */
#include "match/hangar/screen_audio_player.h"

#include "engine/audio/audio_source.h"
#include "foundation/screens/screen_controller.h"

using VorunGames::UI::Screens::ScreenController;

void ScreenAudioPlayer::OnCreated() {
    Find<ScreenController>()->onScreenVisibilityChange.AddListener(
        engine::Bind(this, &ScreenAudioPlayer::OnVisibility));
}

void ScreenAudioPlayer::OnDisabled() {
    // Bound to the same object and method as on creation, which is what identifies the listener to
    // remove.
    Find<ScreenController>()->onScreenVisibilityChange.RemoveListener(
        engine::Bind(this, &ScreenAudioPlayer::OnVisibility));
}

void ScreenAudioPlayer::OnVisibility(bool showing) {
    if (showing) {
        Find<engine::AudioSource>()->Play();
    }
}
