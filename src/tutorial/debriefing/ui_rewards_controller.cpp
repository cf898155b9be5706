/*
 * Turns the ledger of a finished match into the debriefing screen. On start it takes the player's
 * id and runs five steps: rewards, outcome, tables, facts and battle log. The rewards step adds up
 * points in m_score and writes the totals last; the others only read the static data of the match
 * and the ledger. Combatants are known by their ids throughout, and an id without an entry in a
 * ledger map reads as a default value.
 */
#include "tutorial/debriefing/ui_rewards_controller.h"

#include "engine/core/format.h"
#include "local/match/match.h"
#include "local/match/score_processor.h"
#include "match/hangar/stored_vehicle.h"
#include "tutorial/hud/indicator.h"
#include "tutorial/score/player_score_realtime_processor.h"

namespace {

using Ledger = ScoreProcessor;
using Achivement = Ledger::Achivement;

// Paid for a victory and again for each achievement that the player holds.
constexpr float kRewardPoints = 100;
constexpr float kCreditsPerPoint = 2;

/// Zero, or an empty list, where the ledger has no entry.
template <class Key, class Value>
Value EntryOf(const VorunGames::Utils::OrderedMap<Key, Value>& entries, Key key) {
    const Value* entry = entries.Find(key);
    // The value is copied out, so callers can keep or change it without touching the ledger.
    return entry != nullptr ? *entry : Value{};
}

float Total(const std::vector<Hull::Damage>& damages) {
    float total = 0;
    for (const Hull::Damage& damage : damages) {
        total += damage.value;
    }
    return total;
}

}  // namespace

void UIRewardsController::Describe(engine::TypeBuilder<UIRewardsController>& type) {
    using Self = UIRewardsController;
    type.Field("gameMode", &Self::gameMode)
        .Field("battleLogPrefab", &Self::battleLogPrefab)
        .Field("battleLogContainer", &Self::battleLogContainer)
        .Field("exp", &Self::exp)
        .Field("victory", &Self::victory)
        .Field("ace", &Self::ace)
        .Field("comrade", &Self::comrade)
        .Field("firstStrike", &Self::firstStrike)
        .Field("finalStrike", &Self::finalStrike)
        .Field("invulnerable", &Self::invulnerable)
        .Field("victoryLabel", &Self::victoryLabel)
        .Field("defeatLabel", &Self::defeatLabel)
        .Field("timeUpLabel", &Self::timeUpLabel)
        .Field("finalExp", &Self::finalExp)
        .Field("finalCredits", &Self::finalCredits)
        .Field("winnerTeam", &Self::winnerTeam)
        .Field("alliesHeader", &Self::alliesHeader)
        .Field("enemiesHeader", &Self::enemiesHeader)
        .Field("allies", &Self::allies)
        .Field("enemies", &Self::enemies)
        .Field("fighter", &Self::fighter)
        .Field("map", &Self::map)
        .Field("mode", &Self::mode)
        .Field("time", &Self::time)
        .Field("destroyed", &Self::destroyed)
        .Field("assists", &Self::assists)
        .Field("damageDone", &Self::damageDone)
        .Field("damageReceived", &Self::damageReceived);
}

void UIRewardsController::SetReward(engine::Node& reward, float score) {
    // Each call adds to the total, so a line must be set only once per debriefing, and before the
    // final labels are written.
    m_score += score;
    reward.SetActive(true);
    reward.ChildSnapshot().at(2)->Find<engine::Text>()->SetText("+" + GroupedNumber(score));
}

void UIRewardsController::OnStarted() {
    // With no scores at all there is nothing to report, and the screen keeps the state that it was
    // loaded with.
    if (Ledger::score.empty()) {
        return;
    }
    const int player = PlayerScoreRealtimeProcessor::playerId;
    ShowRewards(player);
    ShowOutcome();
    ShowTables(player);
    ShowFacts(player);
    ShowBattleLog(player);
}

void UIRewardsController::ShowRewards(int player) {
    // A player without a score entry gets no experience line, but can still earn the lines below.
    if (const float* points = Ledger::score.Find(player)) {
        SetReward(*exp, *points);
    }
    if (Match::winner) {
        SetReward(*victory, kRewardPoints);
    }
    // Pairs each achievement with its line on the screen. A player with 240 points who wins and is
    // the ace gets 240 + 100 + 100 = 440 experience, and 880 credits.
    const std::array lines{
        std::pair{Achivement::ace, ace},
        std::pair{Achivement::comrade, comrade},
        std::pair{Achivement::firstStrike, firstStrike},
        std::pair{Achivement::finalStrike, finalStrike},
        std::pair{Achivement::invulnerable, invulnerable},
    };
    for (const auto& [achievement, line] : lines) {
        // The ledger maps an achievement to the id of its one holder, so a line is shown only when
        // that id is the player's.
        if (const int* holder = Ledger::achivements.Find(achievement); holder != nullptr && *holder == player) {
            SetReward(*line, kRewardPoints);
        }
    }
    finalExp->SetText(GroupedNumber(m_score));
    finalCredits->SetText(GroupedNumber(m_score * kCreditsPerPoint));
}

void UIRewardsController::ShowOutcome() const {
    victoryLabel->SetEnabled(Match::winner);
    defeatLabel->SetEnabled(!Match::winner);
    // Shown in addition to the defeat label. In a match set to run from 10 to 310, a lost battle
    // of 300 counts as time up, and one of 120 does not.
    timeUpLabel->SetEnabled(!Match::winner && Match::battleLength >= Match::endTime - Match::startTime);
    for (const engine::Ref<engine::Graphic>& graphic : Match::winner ? alliesHeader : enemiesHeader) {
        graphic->color = winnerTeam;
    }
}

void UIRewardsController::ShowTables(int player) const {
    // The scores are copied into a vector because they are sorted by points here, while the ledger
    // has to keep its own order.
    std::vector ranking(Ledger::score.begin(), Ledger::score.end());
    // Highest score first. The sort is stable, so combatants with equal points stay in the
    // ledger's order.
    std::ranges::stable_sort(ranking, std::greater{}, [](const auto& entry) { return entry.second; });
    std::size_t allyCount = 0;
    std::size_t enemyCount = 0;
    for (const auto& [id, points] : ranking) {
        // Sides are relative to the player, whose own id compares equal to itself and so lands
        // among the allies.
        const bool isAlly = EntryOf(Ledger::teams, id) == EntryOf(Ledger::teams, player);
        const Table& table = isAlly ? allies : enemies;
        // Each side counts its own places. An ally with 500, an enemy with 400 and an ally with
        // 300 take ally row 0, enemy row 0 and ally row 1.
        const std::size_t place = isAlly ? allyCount++ : enemyCount++;
        // Goes on instead of stopping, since the other side may still have free rows when this one
        // is full.
        if (place >= table.size()) {
            continue;
        }
        if (id == player) {
            table[place]->Activate();
        }
        // The id serves as the name, and the points lose their fraction: 149.9 is shown as 149.
        table[place]->SetTexts(std::to_string(id), EntryOf(Ledger::destroyed, id), static_cast<int>(points));
    }
}

void UIRewardsController::ShowFacts(int player) const {
    fighter->SetTerm(StoredVehicle());
    map->SetTerm("vietnam");
    mode->SetTerm(gameMode->current);
    time->SetText(engine::FormatClock(Match::battleLength));
    destroyed->SetText(GroupedNumber(EntryOf(Ledger::destroyed, player)));
    assists->SetText(GroupedNumber(EntryOf(Ledger::assisted, player)));
    damageDone->SetText(GroupedNumber(Total(EntryOf(Ledger::done, player))));
    damageReceived->SetText(GroupedNumber(Total(EntryOf(Ledger::received, player))));
}

void UIRewardsController::ShowBattleLog(int player) const {
    // The ledger lists a damage that a combatant did to itself, which is how a crash is recorded, once as dealt and
    // once as taken, one after the other. It is one event, and gets one row.
    bool repeated = false;
    // EntryOf returns a copy of the log, which the loop keeps alive until it ends.
    for (const Hull::Damage& damage : EntryOf(Ledger::log, player)) {
        const bool toItself = damage.dealer == damage.target;
        // Within a pair the flag turns true on the first entry, which gets the row, and false on
        // the second, which is skipped. Two crashes in a row give true, false, true, false, and so
        // two rows. A damage between two different combatants resets it.
        repeated = toItself && !repeated;
        if (toItself && !repeated) {
            continue;
        }
        const engine::Ref<engine::Node> row = engine::Clone(*battleLogPrefab, *battleLogContainer);
        row->Find<UIBattleLogController>()->Set(damage);
    }
}
