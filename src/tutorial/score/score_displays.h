/*
 * Declares what the player sees of the score: a pop-up for one gain, the column that manages those
 * pop-ups, and a label for the total. The column and the label each refer to the processor whose
 * signal drives them.
 */
#pragma once

#include "foundation/pool/pools_manager.h"
#include "match/results/score_display.h"
#include "tutorial/score/player_score_realtime_processor.h"

/// The pop-up of one gain.
class UIDisplayScore final : public VorunGames::Results::ScorePopup {
public:
    PlayerScoreRealtimeProcessor::ScoreType type{};

    void Init(PlayerScoreRealtimeProcessor::ScoreType scoreType, float points);
};

/// The column of pop-ups, the newest first.
class DisplayScoreManager final : public engine::Component {
public:
    engine::Ref<PlayerScoreRealtimeProcessor> scoreProcessor;
    engine::Ref<engine::Node> score;  ///< The template of a pop-up.
    engine::Ref<VorunGames::Pool::PoolsManager> pool;

    static void Describe(engine::TypeBuilder<DisplayScoreManager>& type);

private:
    // Each enabling begins with a fresh streak, so nothing is continued from before the column was
    // hidden.
    void OnEnabled() override { m_streak = {}; }
    void OnStarted() override;

    void OnScore(PlayerScoreRealtimeProcessor::ScoreType type, float points);

    VorunGames::Results::PopupStreak<UIDisplayScore> m_streak;
};

/// Counts up to the live score.
class UIDisplayMainScore final : public VorunGames::Results::CountingLabel {
public:
    engine::Ref<PlayerScoreRealtimeProcessor> scoreProcessor;

    static void Describe(engine::TypeBuilder<UIDisplayMainScore>& type);

private:
    void OnStarted() override;

    // Takes neither type nor points, as the total comes from the processor's static score.
    void OnScore();
};
