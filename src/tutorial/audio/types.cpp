/*
 * Enters the concrete audio components in the catalog. Their bases VariedVoice and ScoreCue are
 * not added; their constructors are protected.
 */
#include "tutorial/types.h"

#include "tutorial/audio/ally_talks_audio.h"
#include "tutorial/audio/combat_sounds.h"
#include "tutorial/audio/jet_audio_controller.h"
#include "tutorial/audio/score_cues.h"

void tutorial::RegisterAudioTypes(engine::Catalog& catalog) {
    catalog.Add<AllyTalksAudio, JetAudioController, AirflowBreakAudioController>();
    catalog.Add<AutocannonAudio, HullHitAudio, VehicleFlyby>();
    catalog.Add<TargetHitAudio, TargetDestroyedAudio, TargetAssistAudio>();
}
