/*
 * Adds the audio components to the engine's catalog and hooks the music manager into start-up.
 * Only the concrete classes are listed, not the abstract bases and templates they derive from.
 */
#include "presentation/types.h"

#include "presentation/audio/apply_loaded_audio.h"
#include "presentation/audio/audio_mixer_control_switchers.h"
#include "presentation/audio/audio_mixing_agent.h"
#include "presentation/audio/audio_mixing_manager.h"
#include "presentation/audio/control_target_cues.h"
#include "presentation/audio/flight_audio.h"
#include "presentation/audio/flyby_audio_triggers.h"
#include "presentation/audio/hit_audio_trigger.h"
#include "presentation/audio/play_random_audio.h"
#include "presentation/audio/shooter_audio.h"

void presentation::RegisterAudioTypes(engine::Catalog& catalog) {
    using namespace VorunGames::Audio;
    catalog.Add<AudioMixingAgent, AudioMixerControlSwitcher, AudioMixerControlSwitcher1>();
    catalog.Add<ApplyLoadedAudioClip, ApplyLoadedAudioMixer, PlayRandomAudio, ShooterAudio, HitAudioTrigger>();
    catalog.Add<JetAudio, AirflowBreakAudio, SupersonicAudio>();
    catalog.Add<AfterburnerAudio, AfterburnerReadyAudioController, GunRechargedAudioController>();
    catalog.Add<AheadSubsonicFlybyAudioTrigger, InfrontSubsonicFlybyAudioTrigger, SupersonicFlybyAudioTrigger>();
    // The manager is not in the lists above, because Initialize() itself adds it to the node it
    // builds. Without this hook its instance would stay empty, and AudioMixingAgent plays through
    // that.
    catalog.AddStartupHook(AudioMixingManager::Initialize);
}
