/*
 * Shows the player's gains as they are signalled. One listener has a pop-up taken from the pool
 * for a gain, the other counts a label up to the static total; both subscribe on start and skip
 * gains while their node is inactive.
 */
#include "tutorial/score/score_displays.h"

using ScoreType = PlayerScoreRealtimeProcessor::ScoreType;

void UIDisplayScore::Init(ScoreType scoreType, float points) {
    type = scoreType;
    // The enumerator's number indexes the names, so both must keep the same order: destroy is 2
    // and finds "destroy".
    Show(EnumNames(type).at(static_cast<std::size_t>(type)), points);
}

void DisplayScoreManager::Describe(engine::TypeBuilder<DisplayScoreManager>& type) {
    type.Field("scoreProcessor", &DisplayScoreManager::scoreProcessor)
        .Field("score", &DisplayScoreManager::score)
        .Field("pool", &DisplayScoreManager::pool);
}

void DisplayScoreManager::OnStarted() {
    scoreProcessor->onScore.AddListener(engine::Bind(this, &DisplayScoreManager::OnScore));
}

// A dead player's missiles still score when the HUD has been switched off. The same holds for the total.
void DisplayScoreManager::OnScore(ScoreType type, float points) {
    if (node().activeInHierarchy()) {
        m_streak.Add(type, points, node(), [this] { return engine::Ref<engine::Node>(pool->Take(*score)); });
    }
}

void UIDisplayMainScore::Describe(engine::TypeBuilder<UIDisplayMainScore>& type) {
    type.Base<CountingLabel>().Field("scoreProcessor", &UIDisplayMainScore::scoreProcessor);
}

void UIDisplayMainScore::OnStarted() {
    scoreProcessor->onScore.AddListener(engine::Bind(this, &UIDisplayMainScore::OnScore));
}

void UIDisplayMainScore::OnScore() {
    if (node().activeInHierarchy()) {
        // Reads the total instead of summing gains, so points missed while hidden are included at
        // the next gain.
        CountTo(PlayerScoreRealtimeProcessor::score);
    }
}
