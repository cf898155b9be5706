/*
 * Copies the ledger of the last match into the labels, badges, tables and log rows of the results
 * screen. Start-up and the step both lead to Fill, whose four passes read the static ledger and
 * leave it unchanged. Experience is the weighted count of the player's score entries plus a fixed
 * bounty for each badge held. The lookups by player use find, so a player without entries gets no
 * empty ones added.
 */
#include "match/results/reward_screen_controller.h"

#include "match/results/score_processor.h"

namespace VorunGames {
namespace {

using Ledger = DamageModel::ScoreProcessor;
using ScoreType = Ledger::ScoreType;
using RewardType = Ledger::RewardType;

void ShowNumber(engine::Text& label, double number) {
    label.SetText(RewardScreenController::FORMAT, {number});
}

void ShowTerm(engine::Text& label, std::string_view term) {
    label.SetText(engine::Service<engine::Locale>().Translate(term));
}

// A reward is either held or not: one listed twice for the player still lights one badge and pays
// one bounty.
bool PlayerHolds(RewardType reward) {
    const auto held = Ledger::rewards.find(Ledger::player);
    return held != Ledger::rewards.end() && std::ranges::count(held->second, reward) > 0;
}

double PlayerSum(const std::map<int, Ledger::Hits>& hitsByOwner) {
    double sum = 0;
    if (const auto hits = hitsByOwner.find(Ledger::player); hits != hitsByOwner.end()) {
        for (const DamageModel::Hit& hit : hits->second) {
            sum += hit.value;
        }
    }
    return sum;
}

/// Nothing for a player who was not there at the start, and who then has no allies.
std::optional<int> PlayerTeam() {
    const auto place = std::ranges::find(Ledger::players, Ledger::player);
    if (place == Ledger::players.end()) {
        return std::nullopt;
    }
    // The ledger fills both lists side by side, so the position of an id in players is the index
    // of its team in teams.
    return Ledger::teams.at(static_cast<std::size_t>(place - Ledger::players.begin()));
}

}  // namespace

void RewardScreenController::Describe(engine::TypeBuilder<RewardScreenController>& type) {
    using Self = RewardScreenController;
    type.Field("expReward", &Self::expReward)
        .Field("victorReward", &Self::victorReward)
        .Field("aceReward", &Self::aceReward)
        .Field("comradeReward", &Self::comradeReward)
        .Field("firstStrikeReward", &Self::firstStrikeReward)
        .Field("finalStrikeReward", &Self::finalStrikeReward)
        .Field("invulnerableReward", &Self::invulnerableReward)
        .Field("expRewardValue", &Self::expRewardValue)
        .Field("expValue", &Self::expValue)
        .Field("creditsValue", &Self::creditsValue)
        .Field("ally", &Self::ally)
        .Field("enemy", &Self::enemy)
        .Field("outfitting", &Self::outfitting)
        .Field("vehicle", &Self::vehicle)
        .Field("matchTime", &Self::matchTime)
        .Field("map", &Self::map)
        .Field("mode", &Self::mode)
        .Field("gameMode", &Self::gameMode)
        .Field("destroys", &Self::destroys)
        .Field("assists", &Self::assists)
        .Field("damage", &Self::damage)
        .Field("receive", &Self::receive)
        .Field("battleLogRecord", &Self::battleLogRecord)
        .Field("battleLogContainer", &Self::battleLogContainer);
}

int RewardScreenController::CalculatePlayerScore(int player) {
    // Seven hits, two assists and one destroy make 7 * 1 + 2 * 5 + 1 * 10 = 27.
    return HIT_BOUNTY * Ledger::Count(player, ScoreType::hit) +
           ASSIST_BOUNTY * Ledger::Count(player, ScoreType::assist) +
           DESRTOY_BOUNTY * Ledger::Count(player, ScoreType::destroy);
}

engine::Routine RewardScreenController::Process() {
    Fill();
    // Nothing here waits, so the step is over as soon as the screen is filled. The co_return is
    // what makes this function a routine.
    co_return;
}

void RewardScreenController::Fill() const {
    FillRewards();
    FillTables();
    FillFacts();
    FillBattleLog();
}

void RewardScreenController::FillRewards() const {
    int exp = CalculatePlayerScore(Ledger::player);
    // Must come before the loop below, which raises exp. With 27 from the score and two badges,
    // this label shows 27 and expValue shows 47.
    ShowNumber(*expRewardValue, exp);
    const std::array badges{
        std::pair{RewardType::victory, victorReward},          std::pair{RewardType::ace, aceReward},
        std::pair{RewardType::comrade, comradeReward},         std::pair{RewardType::firstStrike, firstStrikeReward},
        std::pair{RewardType::finalStrike, finalStrikeReward}, std::pair{RewardType::invulnerable, invulnerableReward},
    };
    for (const auto& [reward, badge] : badges) {
        if (PlayerHolds(reward)) {
            badge->SetActive(true);
            exp += REWARD_BOUNTY;
        }
    }
    ShowNumber(*expValue, exp);
    ShowNumber(*creditsValue, exp);
}

void RewardScreenController::FillTables() const {
    const std::optional<int> side = PlayerTeam();
    std::size_t allies = 0;
    std::size_t enemies = 0;
    for (std::size_t index = 0; index < Ledger::players.size(); ++index) {
        const int id = Ledger::players[index];
        // An empty side equals no team, so without a team for the player everyone goes into the
        // enemy table.
        const bool isAlly = Ledger::teams.at(index) == side;
        const Table& table = isAlly ? ally : enemy;
        // Each table has its own counter, so its rows fill from the top without gaps. The counter
        // also moves on when the table is full: with two rows, the third ally gets index 2 and is
        // skipped.
        if (const std::size_t row = isAlly ? allies++ : enemies++; row < table.size()) {
            table[row]->Init(std::to_string(id), Ledger::Count(id, ScoreType::destroy), CalculatePlayerScore(id));
        }
    }
}

void RewardScreenController::FillFacts() const {
    // Comes from the current outfitting selection, as the ledger records no vehicle.
    ShowTerm(*vehicle, outfitting->at(outfitting->selectionId).aircraft());
    // Whole seconds: hundredths of a second say nothing to a player.
    ShowNumber(*matchTime, std::round(Ledger::MatchLength()));
    ShowTerm(*map, "vietnam");
    ShowTerm(*mode, gameMode->current);
    ShowNumber(*destroys, Ledger::Count(Ledger::player, ScoreType::destroy));
    ShowNumber(*assists, Ledger::Count(Ledger::player, ScoreType::assist));
    ShowNumber(*damage, PlayerSum(Ledger::damageDone));
    ShowNumber(*receive, PlayerSum(Ledger::damageReceive));
}

void RewardScreenController::FillBattleLog() const {
    for (const DamageModel::Hit& hit : Ledger::damage) {
        // Keeps the hits that the player dealt or took, in their order of arrival. The player's
        // own crash passes too, because the ledger puts the player's view id in as the receiver of
        // that final hit.
        if (hit.dealer == Ledger::player || hit.receiver == Ledger::player) {
            const engine::Ref<engine::Node> row = engine::CloneInactive(*battleLogRecord, *battleLogContainer);
            // The row is filled while it is still inactive, so the template's own text does not
            // show.
            row->Find<BattleLogRecord>()->Set(hit);
            row->SetActive(true);
        }
    }
}

}  // namespace VorunGames
