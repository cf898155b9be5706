#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/audio/audio_source.h"
#include "foundation/assets/abstract_loaded_assets_handler.h"

namespace VorunGames::Audio {

/// The sound of the gun above it. Its three clips are the start, the loop and the end; the first of its two sources
/// plays the start and the end, the second the loop.
class ShooterAudio final : public AssetsManagement::AbstractLoadedAssetsHandler {
public:
    float pitchSpread = 0.1F;

    static void Describe(engine::TypeBuilder<ShooterAudio>& type);

    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    bool AssetsInUsing() const override { return true; }
    void UseAssets() override {}
    void OnAssets(const AssetsManagement::Assets& assets) override;
    void OnShooting(bool shooting);

    engine::Ref<engine::AudioClip> m_start;
    engine::Ref<engine::AudioClip> m_loop;
    engine::Ref<engine::AudioClip> m_complete;
    std::vector<engine::Ref<engine::AudioSource>> m_audio;
    float m_initPitch = 1;
    engine::Ref<DamageModel::IShootingProvider> m_shootingProvider;
};

}  // namespace VorunGames::Audio
