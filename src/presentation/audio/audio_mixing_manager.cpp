#include "presentation/audio/audio_mixing_manager.h"

#include "foundation/setup/startup.h"

namespace VorunGames::Audio {

void AudioMixingManager::Initialize() {
    m_instance = Utils::InstantiateForGood("Audio Mixing").Add<AudioMixingManager>();
}

void AudioMixingManager::Play(const engine::Ref<engine::AudioClip>& clip, float volume) {
    m_instance->FadeTo(clip, volume);
}

void AudioMixingManager::OnCreated() {
    // Each fade begins by swapping them, so the first goes to source 0.
    const auto sources = node().FindAll<engine::AudioSource>();
    m_from = sources.at(0);
    m_to = sources.at(1);
    m_mix.onComplete.AddListener(engine::Bind(this, &AudioMixingManager::OnFadeEnd));
}

void AudioMixingManager::OnFrame() {
    m_mix.Update();
    if (m_mix.IsRunning()) {
        SetVolumes(m_mix.Progress());
    }
}

void AudioMixingManager::FadeTo(const engine::Ref<engine::AudioClip>& clip, float volume) {
    std::swap(m_from, m_to);
    m_clip = clip;
    // Without a new clip, `m_to` may still hold the last but one, half faded out, which must not come back.
    m_volume = clip ? volume : 0;
    m_fromStartVolume = m_from->volume;
    m_toStartVolume = m_to->volume;
    if (clip) {
        m_to->clip = clip;
        m_to->Play();
    }
    m_mix.Start(mixingTime);
}

void AudioMixingManager::SetVolumes(float progress) {
    m_from->volume = engine::Lerp(m_fromStartVolume, 0.0F, progress);
    m_to->volume = engine::Lerp(m_toStartVolume, m_volume, progress);
}

void AudioMixingManager::OnFadeEnd() {
    SetVolumes(1);
    m_from->Stop();
    if (!m_clip) {
        m_to->Stop();
    }
}

}  // namespace VorunGames::Audio
