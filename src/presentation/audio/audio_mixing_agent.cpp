/*
 * Passes the agent's clip and volume to the music manager, which has to be initialized before
 * either call.
 */
#include "presentation/audio/audio_mixing_agent.h"

#include "presentation/audio/audio_mixing_manager.h"

namespace VorunGames::Audio {

void AudioMixingAgent::Describe(engine::TypeBuilder<AudioMixingAgent>& type) {
    type.Field("clip", &AudioMixingAgent::clip).Field("volume", &AudioMixingAgent::volume);
}

void AudioMixingAgent::OnEnabled() {
    AudioMixingManager::Play(clip, volume);
}

engine::Routine AudioMixingAgent::Process() {
    AudioMixingManager::Play(clip, volume);
    // The step lasts until the next frame and does not wait for the fade to end.
    co_yield engine::NextFrame();
}

}  // namespace VorunGames::Audio
