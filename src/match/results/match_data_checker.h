#pragma once

#include "engine/content/settings.h"
#include "engine/prelude.h"
#include "match/results/score_processor.h"

/// Has the step runners pass over the steps of its own name until some match has been decided.
class MatchDataChecker final : public engine::Component {
public:
    bool forceShow = false;

    static void Describe(engine::TypeBuilder<MatchDataChecker>& type) {
        type.Field("forceShow", &MatchDataChecker::forceShow);
    }

private:
    void OnStarted() override {
        const bool show = forceShow || VorunGames::DamageModel::ScoreProcessor::MatchCompleteTime() != 0;
        engine::Service<engine::Settings>().SetInt(name(), show ? 0 : 1);
    }
};
