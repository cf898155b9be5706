#pragma once

#include "engine/ui/text.h"
#include "local/match/match.h"

/// Counts the match down on the label beside it, as mm:ss.
class MatchTimer final : public engine::Component {
public:
    /// Between the minutes and the seconds, as every clock of the game writes them.
    static constexpr std::string_view SEPARATOR = ":";

    engine::Ref<Match> match;

    static void Describe(engine::TypeBuilder<MatchTimer>& type);

private:
    void OnCreated() override;
    void OnFrame() override { Show(Match::endTime - engine::Clock::Now()); }

    void OnMatchStart() { SetEnabled(true); }
    void OnMatchComplete() { SetEnabled(false); }
    void Show(float seconds);

    engine::Ref<engine::Text> m_label;
};
