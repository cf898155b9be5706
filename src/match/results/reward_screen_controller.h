#pragma once

#include "match/hangar/game_mode.h"
#include "match/outfitting/outfitting.h"
#include "match/results/result_rows.h"

namespace VorunGames {

/// Fills the results screen from the ledger of the last match: when it starts, and whenever it is run as a step.
class RewardScreenController final : public engine::Component, public engine::Step {
public:
    static constexpr int HIT_BOUNTY = 1;
    static constexpr int ASSIST_BOUNTY = 5;
    static constexpr int DESRTOY_BOUNTY = 10;
    static constexpr int REWARD_BOUNTY = 10;
    static constexpr std::string_view FORMAT = "{0}";

    using Table = std::vector<engine::Ref<BattleResultTableElement>>;

    engine::Ref<engine::Node> expReward;

    /// The badges, authored inactive.
    engine::Ref<engine::Node> victorReward;
    engine::Ref<engine::Node> aceReward;
    engine::Ref<engine::Node> comradeReward;
    engine::Ref<engine::Node> firstStrikeReward;
    engine::Ref<engine::Node> finalStrikeReward;
    engine::Ref<engine::Node> invulnerableReward;

    engine::Ref<engine::Text> expRewardValue;  ///< Without the badges' bounties.
    engine::Ref<engine::Text> expValue;
    engine::Ref<engine::Text> creditsValue;

    /// Combatants beyond a table's rows are left out.
    Table ally;
    Table enemy;

    engine::Ref<Outfitting::Outfitting> outfitting;
    engine::Ref<engine::Text> vehicle;
    engine::Ref<engine::Text> matchTime;
    engine::Ref<engine::Text> map;
    engine::Ref<engine::Text> mode;
    /// The mode picked in the hangar, which `mode` names: several modes end on this screen.
    engine::Ref<GameMode> gameMode;
    engine::Ref<engine::Text> destroys;
    engine::Ref<engine::Text> assists;
    engine::Ref<engine::Text> damage;
    engine::Ref<engine::Text> receive;

    engine::Ref<engine::Node> battleLogRecord;
    engine::Ref<engine::Node> battleLogContainer;

    static void Describe(engine::TypeBuilder<RewardScreenController>& type);

    static int CalculatePlayerScore(int player);

private:
    void OnStarted() override { Fill(); }
    engine::Routine Process() override;

    void Fill() const;
    void FillRewards() const;
    void FillTables() const;
    void FillFacts() const;
    void FillBattleLog() const;
};

/// An asset type that holds nothing: the results themselves are in the ledger.
class BattleResults final : public engine::Asset {};

}  // namespace VorunGames
