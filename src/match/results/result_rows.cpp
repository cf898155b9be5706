#include "match/results/result_rows.h"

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
    if (ownMark) {
        ownMark->SetActive(nickname == std::to_string(Ledger::player));
    }
    node().SetActive(true);
}

void BattleLogRecord::Set(const DamageModel::Hit& damage) const {
    Show({damage.timestamp - Ledger::MatchStartTime(), damage.dealer, damage.receiver, damage.value, damage.isFinal},
         Ledger::player);
}

}  // namespace VorunGames
