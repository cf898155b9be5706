/*
 * Fills the ledger with a short fight, ends the scene and reads the results screen line by line.
 * ShowResults destroys the aircraft first, so the screen has to work from what the ledger kept.
 * The expected ids follow the order in which aircraft are made, starting at 1001. The last test
 * leaves the ledger aside and tries the stage's cameras.
 */
#include "ledger_test.h"
#include "match/hangar/game_mode.h"
#include "match/results/match_result_camera_switcher.h"
#include "match/results/result_rows.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

class RewardScreenTest : public LedgerTest {
protected:
    void ShowResults() {
        EndScene();
        game().Start({"results"});
        RunFrames(5);
    }

    static std::vector<std::string> Card(std::string_view name) { return Lines(*NodeNamed(name).FindChild("Lines")); }
    static engine::Node& log() { return *NodeNamed("Log List").FindChild("Content"); }
    static std::vector<std::string> Table(std::string_view name) {
        const std::vector<std::string> lines = Lines(NodeNamed(name));
        // Drops the heading, so the table must have at least that one line showing.
        return {lines.begin() + 1, lines.end()};
    }
};

TEST_F(RewardScreenTest, ShowsWhatTheLedgerHolds) {
    // Braced initialisers run from left to right, so a is 1001, the player 1002, b 1003, the
    // wingman 1004 and c 1005.
    const auto [a, player, b, wingman, c] = std::array{Aircraft(2), Player(), Aircraft(2), Aircraft(1), Aircraft(2)};
    // Time before StartMatch must not count: 5.1 and 70.8 seconds after it give 75.9, shown as 76
    // in the facts and cut to 01:15 in the log.
    RunSeconds(3);
    ledger().StartMatch();
    RunSeconds(5.1);
    Shoot(a, player, 2.5F);
    Shoot(player, a, 100);
    RunSeconds(70.8);
    Shoot(player, b, 120);
    Shoot(player, c, 10);
    // The player's 10 make this an assist, and the damage dealt comes to 100 + 120 + 10 = 230.
    Shoot(wingman, c, 90);
    ledger().CompleteMatch();
    // Ace is given twice and listed once. Combat 28 and two rewards of 10 make the 48 of
    // experience.
    Ledger::rewards[player.id] = {Ledger::RewardType::ace, Ledger::RewardType::victory, Ledger::RewardType::ace};
    Load<GameMode>("game-mode")->ChangeMode("Team Fight Game Mode");
    ShowResults();

    EXPECT_THAT(Card("Rewards"), ElementsAre("Rewards", "Combat 28", "Victory +10", "Ace +10"));
    EXPECT_THAT(Lines(NodeNamed("Rewards")), IsSupersetOf({"Experience 48", "Credits 48"}));
    EXPECT_THAT(Table("Allies"), ElementsAre("1002 2 28 You", "1004 1 11"));
    EXPECT_THAT(Table("Enemies"), ElementsAre("1001 0 1", "1003 0 0", "1005 0 0"));
    EXPECT_THAT(Card("Facts"),
                ElementsAre("Sortie", "Aircraft MiG-21", "Mode Team fight", "Map Vietnam", "Length in seconds 76",
                            "Kills 2", "Assists 1", "Damage dealt 230", "Damage taken 2.5"));
    // The wingman's kill is missing, since the log keeps what the player did or suffered.
    EXPECT_THAT(Lines(log()), ElementsAre("00:05 Hit by 1001 2.5", "00:05 Destroyed 1001 100",
                                          "01:15 Destroyed 1003 120", "01:15 Hit on 1005 10"));
    const auto rows = log().FindAllInChildren<VorunGames::BattleLogRecord>();
    EXPECT_NE(rows[0]->time->color, rows[0]->destroyed);
    EXPECT_EQ(rows[1]->time->color, rows[1]->destroyed);
}

TEST_F(RewardScreenTest, OnlyThePlayersOwnCrashIsALossInTheLog) {
    const auto [player, enemy] = std::array{Player(), Aircraft(2)};
    ledger().StartMatch();
    Strike(enemy, Hit::SelfInflicted(*enemy.node, 1, 300));
    Strike(player, Hit::SelfInflicted(*player.node, 1, 400));
    ShowResults();

    EXPECT_THAT(Lines(log()), ElementsAre("00:00 Destroyed Ground 400"));
    const auto row = log().FindInChildren<VorunGames::BattleLogRecord>();
    EXPECT_EQ(row->value->color, row->lost);
}

TEST_F(RewardScreenTest, APlayerWhoMissedTheStartOfADeathmatchHasNoAlliesAndTheTableNoRoomForAll) {
    for (int team = 1; team <= 8; ++team) {
        Aircraft(team);
    }
    ledger().StartMatch();
    // Comes after StartMatch and so has missed the count. The first aircraft shares team 1 yet is
    // no ally, and seven of the eight fit the table.
    Player();
    Load<GameMode>("game-mode")->ChangeMode("Deathmatch Game Mode");
    ShowResults();

    EXPECT_THAT(Table("Allies"), SizeIs(0));
    EXPECT_THAT(Table("Enemies"), SizeIs(7));
    EXPECT_THAT(Card("Facts"), IsSupersetOf({"Mode Deathmatch", "Kills 0", "Damage dealt 0"}));
    EXPECT_THAT(Card("Rewards"), ElementsAre("Rewards", "Combat 0"));
}

TEST_F(RewardScreenTest, TheSwitcherLeavesOneCameraOrNone) {
    ShowResults();
    auto& switcher = Get<VorunGames::MatchResultCameraSwitcher>("Result Stage");
    const auto enabled = [&](int id) {
        switcher.OnSwitch(id);
        return std::array{switcher.cameras[0]->enabled(), switcher.cameras[1]->enabled(),
                          switcher.cameras[2]->enabled()};
    };
    EXPECT_THAT(enabled(1), ElementsAre(false, true, false));
    // The cameras are 0 to 2, so 3 matches none and all are switched off.
    EXPECT_THAT(enabled(3), ElementsAre(false, false, false));
}

}  // namespace
