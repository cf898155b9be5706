/*
 * Makes the matchmaker's components known to the catalog. Only concrete classes are listed:
 * CompleteChecker and IconsSpawner have pure virtual methods and cannot be created, so a new
 * variant of either needs its own entry here.
 */
#include "match/types.h"

#include "match/matchmaker/complete_checkers.h"
#include "match/matchmaker/match_activators.h"
#include "match/matchmaker/match_icons.h"
#include "match/matchmaker/match_player_alive_checker.h"
#include "match/matchmaker/match_timer.h"

void match::RegisterMatchmakerTypes(engine::Catalog& catalog) {
    using namespace VorunGames::Matchmaker;
    catalog.Add<DeathmatchCompleteChecker, TeamfightCompleteChecker, MatchPlayerAliveChecker>();
    catalog.Add<MatchSpawnPointsActivator, MatchVehicleActivationController, MatchVehicleActivator>();
    catalog.AddQualified<MatchTimer>();
    catalog.Add<MatchTimeLabelController, MatchTimeLabelSwitcher>();
    catalog.Add<DeathmatchIconsSpawner, TeamfightIconsSpawner, MatchVehicleIconController>();
}
