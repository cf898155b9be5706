/*
 * Offers the results types to content in one function, which the library's RegisterTypes calls.
 */
#include "match/types.h"

#include "match/outfitting/vehicle_configurators.h"
#include "match/results/damage_activity_aggregator.h"
#include "match/results/match_data_checker.h"
#include "match/results/match_result_camera_switcher.h"
#include "match/results/reward_screen_controller.h"
#include "match/results/score_sounds.h"

void match::RegisterResultsTypes(engine::Catalog& catalog) {
    using namespace VorunGames;
    // The outfitting configurator is offered here too, among the results types.
    catalog.Add<Outfitting::VehicleConfigurator, VehicleConfigurator2>();
    catalog.AddQualified<DamageModel::ScoreProcessor>();
    catalog.Add<BattleAnalysis::DamageActivityAggregator, MatchDataChecker>();
    catalog.Add<ScoreLabelController, ScoreRecordsController, ScoreRecordController>();
    // The three concrete classes are listed, not the template they share, so a sound for another
    // score type needs its own class and an entry here.
    catalog.Add<Audio::TargetHitAudioController, Audio::TargetDestructionAudioController,
                Audio::TargetDestructionAssistAudioController>();
    catalog.Add<RewardScreenController, BattleResultTableElement, BattleLogRecord, MatchResultCameraSwitcher,
                BattleResults>();
}
