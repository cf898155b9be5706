/*
 * Holds the shared pitch variation and the hand-over between the two sources of a gun.
 */
#include "presentation/audio/playback.h"

#include "engine/audio/audio_system.h"
#include "engine/core/random.h"

namespace VorunGames::Audio {

float VariedPitch(float pitch, float spread) {
    // With a pitch of 1 and a spread of 0.1, the result lies between 0.95 and 1.05.
    return pitch + engine::Random::Range(-spread, spread) / 2;
}

void StartGunfire(engine::AudioSource& ends, engine::AudioSource& middle, const engine::Ref<engine::AudioClip>& start,
                  const engine::Ref<engine::AudioClip>& loop) {
    ends.clip = start;
    ends.Play();
    middle.pitch = ends.pitch;
    middle.clip = loop;
    // Booked ahead on the audio clock, not left to a later frame: at time 10, with a `start` of
    // length 0.5, for 10.5.
    middle.PlayScheduled(engine::Service<engine::AudioSystem>().time() + start->length());
}

void StopGunfire(engine::AudioSource& ends, engine::AudioSource& middle, const engine::Ref<engine::AudioClip>& end) {
    middle.Stop();
    ends.clip = end;
    ends.Play();
}

}  // namespace VorunGames::Audio
