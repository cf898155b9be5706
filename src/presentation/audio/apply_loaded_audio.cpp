/*
 * Finds the audio source above a node on deployment and later routes it through a loaded mixer.
 * OnDeploy has to come before UseAssets, which writes to the source found there.
 */
#include "presentation/audio/apply_loaded_audio.h"

namespace VorunGames::Audio {

void ApplyLoadedAudioClip::OnDeploy() {
    m_audio = FindInParents<engine::AudioSource>(engine::Search::IncludeInactive);
}

void ApplyLoadedAudioMixer::Describe(engine::TypeBuilder<ApplyLoadedAudioMixer>& type) {
    type.Field("groupName", &ApplyLoadedAudioMixer::groupName);
}

void ApplyLoadedAudioMixer::OnDeploy() {
    // Starting at the parent leaves a source on this very node out of the search.
    m_audio = node().parent()->FindInParents<engine::AudioSource>(engine::Search::IncludeInactive);
}

void ApplyLoadedAudioMixer::UseAssets() {
    const auto mixer = FirstAsset<engine::AudioMixer>();
    const std::vector<std::string> groups = mixer->FindGroups(groupName);
    if (groups.empty()) {
        engine::Fail("The mixer \"{}\" has no group that matches \"{}\".", mixer->name(), groupName);
    }
    m_audio->mixer = mixer;
    // If several groups match the name, the first one found is used.
    m_audio->group = groups.front();
}

}  // namespace VorunGames::Audio
