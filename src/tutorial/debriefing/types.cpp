/*
 * Adds the rewards screen and its two kinds of rows to the catalog.
 */
#include "tutorial/types.h"

#include "tutorial/debriefing/ui_rewards_controller.h"

void tutorial::RegisterDebriefingTypes(engine::Catalog& catalog) {
    catalog.Add<UIRewardsController, UIPlayerTableController, UIBattleLogController>();
}
