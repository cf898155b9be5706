/*
 * Plays a gun's burst from the shooting events of the provider above. OnLifecycleBegin() finds the
 * provider and listens, OnDefaults() picks up a burst already under way, and OnLifecycleComplete()
 * stops listening. OnAssets() sorts the clips, and OnShooting() plays nothing until they are
 * loaded.
 */
#include "presentation/audio/shooter_audio.h"

#include "presentation/audio/playback.h"

namespace VorunGames::Audio {

void ShooterAudio::Describe(engine::TypeBuilder<ShooterAudio>& type) {
    type.Field("pitchSpread", &ShooterAudio::pitchSpread);
}

void ShooterAudio::OnDeploy() {
    m_audio = node().FindAllInParents<engine::AudioSource>(engine::Search::IncludeInactive);
    // Kept as the middle of the variation, since OnShooting() overwrites the source's own pitch.
    m_initPitch = m_audio.at(0)->pitch;
}

void ShooterAudio::OnLifecycleBegin() {
    AbstractLoadedAssetsHandler::OnLifecycleBegin();
    m_shootingProvider = FindInParents<DamageModel::IShootingProvider>(engine::Search::IncludeInactive);
    m_shootingProvider->onShooting().AddListener(engine::Bind(this, &ShooterAudio::OnShooting));
}

void ShooterAudio::OnDefaults() {
    AbstractLoadedAssetsHandler::OnDefaults();
    // Relies on the provider that OnLifecycleBegin() has found, so it must run after that.
    if (m_shootingProvider->IsShooting()) {
        OnShooting(true);
    }
}

void ShooterAudio::OnLifecycleComplete() {
    AbstractLoadedAssetsHandler::OnLifecycleComplete();
    m_shootingProvider->onShooting().RemoveListener(engine::Bind(this, &ShooterAudio::OnShooting));
}

void ShooterAudio::OnAssets(const AssetsManagement::Assets& assets) {
    AbstractLoadedAssetsHandler::OnAssets(assets);
    // The order of the assets decides their part, and at() throws if there are fewer than three.
    m_start = assets.at(0).As<engine::AudioClip>();
    m_loop = assets.at(1).As<engine::AudioClip>();
    m_complete = assets.at(2).As<engine::AudioClip>();
}

void ShooterAudio::OnShooting(bool shooting) {
    if (!AssetsAreLoaded()) {
        return;
    }
    if (shooting) {
        // Drawn once for each burst: StartGunfire() copies it to the loop, and the end clip plays
        // at it too, as StopGunfire() leaves the pitch alone.
        m_audio.at(0)->pitch = VariedPitch(m_initPitch, pitchSpread);
        StartGunfire(*m_audio.at(0), *m_audio.at(1), m_start, m_loop);
    } else {
        StopGunfire(*m_audio.at(0), *m_audio.at(1), m_complete);
    }
}

}  // namespace VorunGames::Audio
