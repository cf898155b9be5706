/*
 * Fills one line of the battle log from the point of view of a given player. Whether that player
 * dealt the hit decides the colour, the label and whose number is shown.
 */
#include "match/results/battle_log_row.h"

#include "engine/content/locale.h"
#include "engine/core/format.h"

namespace VorunGames::Results {

void BattleLogRow::Describe(engine::TypeBuilder<BattleLogRow>& type) {
    type.Field("destroyed", &BattleLogRow::destroyed)
        .Field("lost", &BattleLogRow::lost)
        .Field("time", &BattleLogRow::time)
        .Field("weapon", &BattleLogRow::weapon)
        .Field("value", &BattleLogRow::value)
        .Field("nickname", &BattleLogRow::nickname)
        .Field("label", &BattleLogRow::label);
}

void BattleLogRow::Show(const Entry& entry, int player) const {
    const bool dealt = entry.dealer == player;
    if (entry.isFinal) {
        // Inactive graphics are coloured too, so a part that is switched on later matches. The
        // label is the same for both sides, and only the colour tells a kill from a loss.
        for (const auto& graphic : node().FindAllInChildren<engine::Graphic>(engine::Search::IncludeInactive)) {
            graphic->color = dealt ? destroyed : lost;
        }
        label->SetTerm("destroyed");
    } else {
        label->SetTerm(dealt ? "done" : "received");
    }
    time->SetText(engine::FormatClock(entry.seconds));
    value->SetText(engine::FormatNumber(entry.value, ""));
    // Shows the other party: for player 3, a hit from 3 on 5 and a hit from 5 on 3 both show "5",
    // the first labelled as done and the second as received. A crash has no other party, so a
    // translated term takes its place.
    nickname->SetText(entry.crash ? engine::Service<engine::Locale>().Translate(CRASH_TERM)
                                  : std::to_string(dealt ? entry.receiver : entry.dealer));
}

}  // namespace VorunGames::Results
