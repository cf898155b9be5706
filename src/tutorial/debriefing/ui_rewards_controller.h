#pragma once

#include "match/hangar/game_mode.h"
#include "tutorial/debriefing/debriefing_rows.h"

/// Fills the debriefing, as it starts, from what the last local match has left in its ledger.
class UIRewardsController final : public engine::Component {
public:
    using Header = std::vector<engine::Ref<engine::Graphic>>;
    using Table = std::vector<engine::Ref<UIPlayerTableController>>;

    engine::Ref<GameMode> gameMode;
    engine::Ref<engine::Node> battleLogPrefab;
    engine::Ref<engine::Node> battleLogContainer;

    /// The lines of the rewards, inactive until they are won. The third child of each is the label of its points.
    engine::Ref<engine::Node> exp, victory, ace, comrade, firstStrike, finalStrike, invulnerable;

    engine::Ref<engine::Text> victoryLabel, defeatLabel;
    engine::Ref<engine::Text> timeUpLabel;  ///< Says why a match that nobody won counts as a defeat.
    engine::Ref<engine::Text> finalExp, finalCredits;

    engine::Color winnerTeam;
    Header alliesHeader, enemiesHeader;
    Table allies, enemies;  ///< Combatants beyond their rows are left out.

    engine::Ref<engine::LocalizedText> fighter, map, mode;
    engine::Ref<engine::Text> time, destroyed, assists, damageDone, damageReceived;

    static void Describe(engine::TypeBuilder<UIRewardsController>& type);

    /// Shows that line with its points, which count toward the experience.
    void SetReward(engine::Node& reward, float score);

private:
    void OnStarted() override;

    void ShowRewards(int player);
    void ShowOutcome() const;
    void ShowTables(int player) const;
    void ShowFacts(int player) const;
    void ShowBattleLog(int player) const;

    float m_score = 0;
};
