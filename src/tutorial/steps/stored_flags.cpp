/*
 * Stores flags as the integer 1 in the settings and, when run as steps, clears the static score
 * table.
 */
#include "tutorial/steps/stored_flags.h"

#include "engine/content/settings.h"
#include "local/match/score_processor.h"

using engine::Routine;

Routine CompleteTutorial::Process() {
    engine::Service<engine::Settings>().SetInt("Tutorial", 1);
    ScoreProcessor::score.clear();
    co_return;
}

void PrefstoreSetter::Describe(engine::TypeBuilder<PrefstoreSetter>& type) {
    type.Field("key", &PrefstoreSetter::key).Method("Set", &PrefstoreSetter::Set);
}

Routine PrefstoreSetter::Process() {
    Set();
    ScoreProcessor::score.clear();
    co_return;
}

void PrefstoreSetter::Set() {
    // Throws before anything is stored, so a step without a key doesn't reach the clearing of the
    // scores either.
    if (key.empty()) {
        engine::Fail("There is no key to store.");
    }
    engine::Service<engine::Settings>().SetInt(key, 1);
}
