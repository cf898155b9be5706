/*
 * Fills the rows of the debriefing, both those of the score tables and those of the battle log. A
 * table row finds its labels once, on creation, and SetTexts and Activate rely on them; these two
 * touch different properties, so they can come in either order.
 */
#include "tutorial/debriefing/debriefing_rows.h"

#include "local/match/match.h"
#include "tutorial/hud/indicator.h"
#include "tutorial/score/player_score_realtime_processor.h"

void UIPlayerTableController::Describe(engine::TypeBuilder<UIPlayerTableController>& type) {
    type.Field("activeColor", &UIPlayerTableController::activeColor);
}

void UIPlayerTableController::OnCreated() {
    const auto cells = node().ChildSnapshot();
    m_nickname = cells.at(0)->Find<engine::Text>();
    m_destroys = cells.at(1)->Find<engine::Text>();
    m_score = cells.at(2)->Find<engine::Text>();
}

void UIPlayerTableController::SetTexts(std::string_view nickname, int destroys, int score) const {
    m_nickname->SetText(nickname);
    m_destroys->SetText(GroupedNumber(destroys));
    m_score->SetText(GroupedNumber(score));
}

void UIPlayerTableController::Activate() const {
    m_nickname->color = m_destroys->color = m_score->color = activeColor;
}

// Times are counted from the start of the match: a hit stamped 95 in a match that began at 30 is
// shown at 65.
void UIBattleLogController::Set(const Hull::Damage& damage) const {
    // A crash is recorded as a damage that the jet did to itself.
    Show({damage.timestamp - Match::startTime, damage.dealer, damage.target, damage.value, damage.isFinal,
          damage.dealer == damage.target},
         PlayerScoreRealtimeProcessor::playerId);
    weapon->SetText(damage.weapon.empty() ? "" : engine::Service<engine::Locale>().Translate(damage.weapon));
}
