#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/assets/abstract_loaded_assets_handler.h"

namespace VorunGames::Audio {

/// Gives the first loaded clip to the nearest source, without playing it.
class ApplyLoadedAudioClip final : public AssetsManagement::AbstractLoadedAssetsHandler {
public:
    void OnDeploy() override;

private:
    bool AssetsInUsing() const override { return false; }
    void UseAssets() override { m_audio->clip = FirstAsset<engine::AudioClip>(); }

    engine::Ref<engine::AudioSource> m_audio;
};

/// Routes the nearest source above its node into a group of the loaded mixer. It sits on a child, with a loader of
/// its own, because the source's node has the loader of the clips.
class ApplyLoadedAudioMixer final : public AssetsManagement::AbstractLoadedAssetsHandler {
public:
    std::string groupName;

    static void Describe(engine::TypeBuilder<ApplyLoadedAudioMixer>& type);

    void OnDeploy() override;

private:
    bool AssetsInUsing() const override { return false; }
    void UseAssets() override;

    engine::Ref<engine::AudioSource> m_audio;
};

}  // namespace VorunGames::Audio
