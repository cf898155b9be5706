/*
 * Adds the score processor and its displays to the engine's catalog.
 */
#include "tutorial/types.h"

#include "tutorial/score/score_displays.h"

void tutorial::RegisterScoreTypes(engine::Catalog& catalog) {
    catalog.Add<PlayerScoreRealtimeProcessor, DisplayScoreManager, UIDisplayScore, UIDisplayMainScore>();
}
