#pragma once

#include "foundation/pool/pool2.h"
#include "match/results/score_display.h"
#include "match/results/score_processor.h"

namespace VorunGames::Results {

using ScoreType = DamageModel::ScoreProcessor::ScoreType;

/// While the game is connected it passes only the scores of the local player's aircraft, and otherwise all.
class OwnerFilter {
public:
    bool Passes(int owner);

private:
    std::optional<int> m_localViewId;  ///< Kept, since bullets still score when their aircraft is gone.
};

}  // namespace VorunGames::Results

/// The sum of the scores that it is told.
class ScoreLabelController final : public VorunGames::Results::CountingLabel {
public:
    static void Describe(engine::TypeBuilder<ScoreLabelController>& type);

    void OnScore(int owner, VorunGames::Results::ScoreType type, float value);

private:
    VorunGames::Results::OwnerFilter m_filter;
    float m_accumulated = 0;
};

class ScoreRecordController final : public VorunGames::Results::ScorePopup {
public:
    VorunGames::Results::ScoreType type{};

    void Init(VorunGames::Results::ScoreType scoreType, float points);
};

/// The column of score records, the newest first.
class ScoreRecordsController final : public engine::Component {
public:
    /// The template of a record.
    engine::Ref<engine::Node> score;
    engine::Ref<VorunGames::Pool2::Pools2Manager> pool;

    static void Describe(engine::TypeBuilder<ScoreRecordsController>& type);

    void OnScore(int owner, VorunGames::Results::ScoreType type, float value);

private:
    VorunGames::Results::OwnerFilter m_filter;
    VorunGames::Results::PopupStreak<ScoreRecordController> m_streak;
};
