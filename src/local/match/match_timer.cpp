/*
 * Shows the full match time until the start signal, then refreshes the label each frame until the
 * match completes.
 */
#include "local/match/match_timer.h"

#include "engine/core/format.h"

void MatchTimer::Describe(engine::TypeBuilder<MatchTimer>& type) {
    type.Field("match", &MatchTimer::match);
}

void MatchTimer::OnCreated() {
    m_label = Find<engine::Text>();
    match->onMatchStart.AddListener(engine::Bind(this, &MatchTimer::OnMatchStart));
    match->onMatchComplete.AddListener(engine::Bind(this, &MatchTimer::OnMatchComplete));
    Show(match->matchTime);
    // Stays off until the start, so that no frame overwrites the full time.
    SetEnabled(false);
}

void MatchTimer::Show(float seconds) {
    m_label->SetText(engine::FormatClock(seconds));
}
