/*
 * Plays short scripted matches between numbered jets, waits for the debriefing scene and compares
 * its text with the figures that the scripted hits add up to. Jet 1 is the player, jets 1 to 4 are
 * the allies and 5 to 8 the enemies. The fixture reads the labels from the live nodes and joins
 * those of a row into one string, so that a test sees a table as a list of lines. The ledger
 * behind the screen is static and outlives a scene, so what one match leaves behind could show up
 * in the next.
 */
#include <ranges>

#include "local/match/score_processor.h"
#include "tutorial/debriefing/ui_rewards_controller.h"
#include "tutorial/timed_match_test.h"

namespace {

using engine::Ref;
using engine::Text;
using testing::ElementsAre;
using testing::IsEmpty;

class Debriefing : public TimedMatchTest {
protected:
    using Lines = std::vector<std::string>;

    // ASSERT_TRUE needs a void function and returns from this helper alone, so after a timeout the
    // calling test still goes on. The two extra frames give the new screen time to fill in its
    // labels.
    void AwaitDebriefing() {
        ASSERT_TRUE(
            RunUntil([] { return engine::Service<engine::SceneLoader>().loadedScenes().at(0) == "debriefing"; }, 30));
        RunFrames(2);
    }

    static UIRewardsController& Screen() { return Get<UIRewardsController>("Debriefing"); }

    /// What can be read at and below a node.
    static std::string Read(const Node& node) {
        std::string line;
        for (const Ref<Text>& label : node.FindAllInChildren<Text>()) {
            if (label->enabled() && !label->text().empty()) {
                line += (line.empty() ? "" : " | ") + label->text();
            }
        }
        return line;
    }

    /// A line for each active child but the first `headings`.
    static Lines LinesOf(const Node& list, std::size_t headings = 1) {
        Lines lines;
        // The drop comes before the check for activity, so a heading is left out by its position,
        // even when it is hidden.
        for (const Ref<Node>& child : list.ChildSnapshot() | std::views::drop(headings)) {
            if (child->activeInHierarchy()) {
                lines.push_back(Read(*child));
            }
        }
        return lines;
    }

    static Lines Rewards() { return LinesOf(*Screen().exp->parent()); }
    static Lines Facts() { return LinesOf(*NodeNamed("Map Fact").parent()); }
    static Lines Log() { return LinesOf(*Screen().battleLogContainer, 0); }
    static std::string Verdict() { return Read(NodeNamed("Verdict")); }
    static std::string Totals() { return Screen().finalExp->text() + " | " + Screen().finalCredits->text(); }

    static bool IsTinted(const UIRewardsController::Header& header) {
        return header.at(0)->color == Screen().winnerTeam;
    }

    static engine::Color ColorOf(const Node& row) { return Part<Text>(row).color; }
};

TEST_F(Debriefing, TellsAVictoryATimeOutAndADefeatInOneRun) {
    Begin("f4");
    RunSeconds(2.5);
    // Jet 1 deals 30.6 + 3 x 100 = 330.6 damage in this match. With 100 for each of its three
    // kills and 50 for the assist on jet 5, that makes 680.6.
    Strike(1, 5, 30.6F);
    Strike(6, 1, 20);
    ShootDown(2, {5});
    RunSeconds(2);
    ShootDown(1, {6, 7, 8});
    AwaitDebriefing();
    EXPECT_EQ(Verdict(), "Victory");
    // The 680.6 is rounded to 681 here but cut to 680 in the table of allies. Five awards of 100
    // lift the total to 1 181, and the credits are twice the unrounded 1180.6, hence 2 361 and not
    // 2 362.
    EXPECT_THAT(Rewards(), ElementsAre("Combat | +681", "Victory | +100", "Ace | +100", "Comrade | +100",
                                       "First strike | +100", "Final strike | +100"));
    EXPECT_EQ(Totals(), "1 181 | 2 361");
    EXPECT_THAT(LinesOf(NodeNamed("Allies")),
                ElementsAre("1 | 3 | 680 | Pilot", "2 | 1 | 169 | Pilot", "3 | 0 | 0 | Pilot", "4 | 0 | 0 | Pilot"));
    EXPECT_THAT(LinesOf(NodeNamed("Enemies")),
                ElementsAre("6 | 0 | 20 | Pilot", "5 | 0 | 0 | Pilot", "7 | 0 | 0 | Pilot", "8 | 0 | 0 | Pilot"));
    EXPECT_THAT(Facts(), ElementsAre("Aircraft | F-4", "Mode | Missile combat", "Map | Vietnam", "Length | 00:04",
                                     "Kills | 3", "Assists | 1", "Damage dealt | 331", "Damage taken | 20"));
    // The kill of jet 5 by jet 2 has no row, as the player neither dealt nor took that damage. The
    // two wildcards stand for the kills of 7 and 8.
    EXPECT_THAT(Log(), ElementsAre("00:02 | Hit on | 5 | 30.6 | Heat-seeker", "00:02 | Hit by | 6 | 20 | Heat-seeker",
                                   "00:04 | Destroyed | 6 | 100 | Heat-seeker", testing::_, testing::_));
    EXPECT_TRUE(IsTinted(Screen().alliesHeader));
    EXPECT_FALSE(IsTinted(Screen().enemiesHeader));
    EXPECT_EQ(ColorOf(*Screen().battleLogContainer->ChildSnapshot().back()),
              Part<UIBattleLogController>(*Screen().battleLogContainer).destroyed);

    Begin("mig21", 5);
    // Neither of these jets is the player, so the hit must leave the player's facts and log
    // untouched.
    Strike(5, 2, 10);
    AwaitDebriefing();
    EXPECT_EQ(Verdict(), "Defeat | Time ran out with enemies in the air");
    EXPECT_THAT(Rewards(), ElementsAre("Combat | +0"));
    EXPECT_THAT(Facts(),
                testing::IsSupersetOf({"Aircraft | MiG-21", "Length | 00:05", "Kills | 0", "Damage taken | 0"}));
    EXPECT_THAT(Log(), IsEmpty());

    Begin("mig21");
    Strike(3, 7, 40);
    ShootDown(8, {1});
    RunSeconds(6.5);
    ShootDown(7, {2, 3, 4});
    AwaitDebriefing();
    EXPECT_EQ(Verdict(), "Defeat");
    EXPECT_EQ(Totals(), "0 | 0");
    // The score orders the rows: jet 3 leads with 40, and the ties at 0 stay in the order of their
    // ids. This puts the player in the second row, which is why Ally 2 has the active colour.
    EXPECT_THAT(LinesOf(NodeNamed("Allies")),
                ElementsAre("3 | 0 | 40 | Pilot", "1 | 0 | 0 | Pilot", "2 | 0 | 0 | Pilot", "4 | 0 | 0 | Pilot"));
    EXPECT_EQ(ColorOf(NodeNamed("Ally 2")), Screen().allies.at(1)->activeColor);
    EXPECT_NE(ColorOf(NodeNamed("Ally 1")), Screen().allies.at(0)->activeColor);
    EXPECT_THAT(Log(), ElementsAre("00:00 | Destroyed | 8 | 100 | Heat-seeker"));
    EXPECT_EQ(ColorOf(*Screen().battleLogContainer), Part<UIBattleLogController>(*Screen().battleLogContainer).lost);
    EXPECT_TRUE(IsTinted(Screen().enemiesHeader));
}

/// A crash is a damage that the jet does to itself, which the ledger keeps under it as dealt and as taken. It has one
/// row, which names the ground.
TEST_F(Debriefing, GivesACrashOneRow) {
    Begin("mig21");
    RunSeconds(2.5);
    ShootDown(1, {1});
    // Jet 2 brings down the whole enemy side, yet the verdict expected is a defeat, because the
    // player is already lost.
    ShootDown(2, {5, 6, 7, 8});
    AwaitDebriefing();
    EXPECT_EQ(Verdict(), "Defeat");
    EXPECT_THAT(Log(), ElementsAre("00:02 | Destroyed | Ground | 100 | Heat-seeker"));
}

TEST_F(Debriefing, LeavesOutCombatantsBeyondItsRowsAndShowsNothingOfAnEmptyLedger) {
    Begin("mig21", 1);
    // This makes a fifth enemy for a table that shows four.
    PlaceJet(2, {0, 5000, 0});
    RunFrames(2);
    AwaitDebriefing();
    EXPECT_THAT(LinesOf(NodeNamed("Enemies")),
                ElementsAre("5 | 0 | 0 | Pilot", "6 | 0 | 0 | Pilot", "7 | 0 | 0 | Pilot", "8 | 0 | 0 | Pilot"));

    // The reloaded screen would otherwise tell of the match just played.
    ScoreProcessor::score.clear();
    engine::Service<engine::SceneLoader>().Load("debriefing", engine::SceneMode::Single);
    RunFrames(5);
    EXPECT_EQ(Verdict(), "");
    EXPECT_THAT(Rewards(), IsEmpty());
}

}  // namespace
