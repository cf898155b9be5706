#include "local/match/match_timer.h"

void MatchTimer::Describe(engine::TypeBuilder<MatchTimer>& type) {
    type.Field("match", &MatchTimer::match);
}

void MatchTimer::OnCreated() {
    m_label = Find<engine::Text>();
    match->onMatchStart.AddListener(engine::Bind(this, &MatchTimer::OnMatchStart));
    match->onMatchComplete.AddListener(engine::Bind(this, &MatchTimer::OnMatchComplete));
    Show(match->matchTime);
    SetEnabled(false);
}

void MatchTimer::Show(float seconds) {
    const int whole = static_cast<int>(std::max(seconds, 0.0F));
    m_label->SetText(fmt::format("{:02}{}{:02}", whole / 60, SEPARATOR, whole % 60));
}
