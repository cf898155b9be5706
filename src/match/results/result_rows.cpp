/*
 * Fills a row of a results table and a row of the battle log. Both take the player's id from the
 * static ledger, so that the player's own part can be told apart.
 */
#include "match/results/result_rows.h"

#include "engine/net/view_id.h"
#include "match/results/score_processor.h"

namespace VorunGames {

using Ledger = DamageModel::ScoreProcessor;

void BattleResultTableElement::Describe(engine::TypeBuilder<BattleResultTableElement>& type) {
    type.Field("player", &BattleResultTableElement::player)
        .Field("destroys", &BattleResultTableElement::destroys)
        .Field("score", &BattleResultTableElement::score)
        .Field("ownMark", &BattleResultTableElement::ownMark);
}

void BattleResultTableElement::Init(std::string_view nickname, int destroyCount, int points) {
    player->SetText(nickname);
    destroys->SetText(FORMAT, {static_cast<double>(destroyCount)});
    score->SetText(FORMAT, {static_cast<double>(points)});
    // The mark is optional. Names are compared as text, so it shows only on a row filled with the
    // player's id in digits.
    if (ownMark) {
        ownMark->SetActive(nickname == std::to_string(Ledger::player));
    }
    node().SetActive(true);
}

void BattleLogRecord::Set(const DamageModel::Hit& damage) const {
    // Collision and self-destruction hits are dealt in the name of the owner's actor number, never a view's id.
    const bool crash = damage.dealer < engine::ViewId::kFirstLocal;
    // A hit stamped 75 in a match that started at 60 is logged at 15.
    Show({damage.timestamp - Ledger::MatchStartTime(), damage.dealer, damage.receiver, damage.value, damage.isFinal,
          crash},
         Ledger::player);
}

}  // namespace VorunGames
