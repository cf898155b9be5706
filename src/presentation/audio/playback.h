#pragma once

#include "engine/audio/audio_source.h"

/// The ways of playing that the sounds of both combat stacks share.
namespace VorunGames::Audio {

/// A pitch within half of `spread` either side of `pitch`.
float VariedPitch(float pitch, float spread);

/// Plays `start` on one source, and `loop` on the other from the moment it ends, at the same pitch.
void StartGunfire(engine::AudioSource& ends, engine::AudioSource& middle, const engine::Ref<engine::AudioClip>& start,
                  const engine::Ref<engine::AudioClip>& loop);

/// Cuts the loop and plays `end`.
void StopGunfire(engine::AudioSource& ends, engine::AudioSource& middle, const engine::Ref<engine::AudioClip>& end);

}  // namespace VorunGames::Audio
