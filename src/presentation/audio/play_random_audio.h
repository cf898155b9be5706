#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/assets/abstract_loaded_assets_handler.h"
#include "presentation/audio/play_audio.h"

namespace VorunGames::Audio {

/// Plays one of the loaded clips, at a slightly different pitch each time. While enabled it also does so by itself
/// whenever the clips arrive, which is at every activation; a player that only others trigger is left disabled.
class PlayRandomAudio final : public AssetsManagement::AbstractLoadedAssetsHandler, public IPlayAudio {
public:
    float pitchSpread = 0.1F;

    static void Describe(engine::TypeBuilder<PlayRandomAudio>& type);

    /// Does nothing until there are clips.
    void Play(bool oneShot) override;
    bool IsReady() const override { return AssetsAreLoaded(); }
    bool IsPlaying() const override { return m_audio && m_audio->isPlaying(); }

    void OnDeploy() override;

private:
    bool AssetsInUsing() const override { return IsPlaying(); }
    void UseAssets() override { Play(false); }

    engine::Ref<engine::AudioSource> m_audio;
    float m_initPitch = 1;
};

}  // namespace VorunGames::Audio
