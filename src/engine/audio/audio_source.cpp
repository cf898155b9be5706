/*
 * Turns requests to play or stop into calls on the AudioSystem service, which holds the voices.
 * The component keeps just settings, so whether it is playing is asked of the service each time.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatial", &AudioSource::spatial)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("mixer", &AudioSource::mixer)
        .Field("group", &AudioSource::group)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", &AudioSource::PlayOneShot)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Start raises a time that is already past to the present, so zero means at once.
    PlayScheduled(0);
}

void AudioSource::PlayScheduled(double time) {
    if (clip && activeAndEnabled()) {
        Service<AudioSystem>().Start(*this, *clip, Voice::Kind::Main, time);
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& sound) {
    if (sound && activeAndEnabled()) {
        // The voice takes its pitch from the source now and never loops, since Voice::Follow
        // renews pitch and loop for Main voices alone.
        Service<AudioSystem>().Start(*this, *sound, Voice::Kind::OneShot, 0);
    }
}

void AudioSource::Stop() {
    Service<AudioSystem>().Stop(*this);
}

bool AudioSource::isPlaying() const {
    return Service<AudioSystem>().IsPlaying(*this);
}

void AudioSource::CheckContent() {
    if (mixer) {
        mixer->IndexOf(group);
    }
}

void AudioSource::OnEnabled() {
    if (playOnEnable) {
        Play();
    }
}

}  // namespace engine
