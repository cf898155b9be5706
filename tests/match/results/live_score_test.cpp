/*
 * Feeds scores to the live score display and checks its running total, its records and its sounds.
 * The first three tests raise the ledger's onPlayerScore event directly, with whatever owner they
 * like; the last one shoots, so the ledger's own choice is in play as well. Time is stepped by
 * hand, because the total counts up gradually and the records expire.
 */
#include "match/results/live_score.h"

#include "engine/audio/audio_source.h"
#include "ledger_test.h"

namespace {

using testing::ElementsAre;
using enum VorunGames::Results::ScoreType;

class LiveScoreTest : public LedgerTest {
protected:
    LiveScoreTest() { RunFrames(3); }

    /// Past the ledger's choice of the player's scores.
    static void Score(int owner, Ledger::ScoreType type, float value) {
        ledger().onPlayerScore.Invoke(owner, type, value);
    }

    static const std::string& total() { return Get<engine::Text>("Score Total").text(); }
    static std::vector<std::string> records() { return Lines(NodeNamed("Score Records")); }
};

TEST_F(LiveScoreTest, TheTotalCountsOnFromTheNumberShown) {
    // A straight line over one second. Half way to 3,000 is 1,500; the new goal of 3,500 is then
    // approached from there, and half of the missing 2,000 gives 2,500.
    Get<ScoreLabelController>("Score Total").valueChanging = {{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    Score(7, hit, 3000);
    RunSeconds(0.5);
    EXPECT_EQ(total(), "1,500");
    Score(8, hit, 500);
    RunSeconds(0.5);
    EXPECT_EQ(total(), "2,500");
    RunSeconds(0.6);
    EXPECT_EQ(total(), "3,500");
}

TEST_F(LiveScoreTest, RepeatsMergeIntoTheRecordThatIsStillShowing) {
    for (int i = 0; i < 3; ++i) {
        Score(7, hit, 5);
        RunSeconds(1);
    }
    Score(7, destroy, 12.6F);
    Score(7, hit, 0);
    // Newest first. The last hit does not join the Hit +15 beyond the kill but gets a record of
    // its own, and 12.6 is rounded to 13.
    EXPECT_THAT(records(), ElementsAre("Hit 0", "Kill +13", "Hit +15"));

    RunSeconds(3);
    EXPECT_THAT(records(), ElementsAre());
    Score(7, hit, 5);
    EXPECT_THAT(records(), ElementsAre("Hit +5"));
    EXPECT_EQ(NodeNamed("Score Records").ChildSnapshot().size(), 3) << "records come back from their pool";
}

TEST_F(LiveScoreTest, WhileConnectedOnlyTheLocalAircraftCounts) {
    const Target own = Aircraft(1);
    JoinRoom();
    // The values 1, 2 and 4 add up differently in every combination, so a total of 4 proves that
    // the assist alone was counted.
    Score(own.id, hit, 1);  // Not linked yet.
    network().SetTagObject(network().localActor(), own.node);
    Score(own.id + 1, destroy, 2);
    Score(own.id, assist, 4);
    RunSeconds(0.6);
    EXPECT_EQ(total(), "4");
    EXPECT_THAT(records(), ElementsAre("Assist +4"));
    EXPECT_FALSE(Get<engine::AudioSource>("Destroy Score Sound").isPlaying());
}

TEST_F(LiveScoreTest, ThePlayersOwnScoresShowAndSound) {
    const auto [player, enemy] = std::array{Player(), Aircraft(2)};
    Shoot(enemy, player, 3);
    EXPECT_THAT(records(), ElementsAre());
    Shoot(player, enemy, 5);
    RunFrames();
    EXPECT_THAT(records(), ElementsAre("Hit +5"));
    EXPECT_TRUE(Get<engine::AudioSource>("Hit Score Sound").isPlaying());
    EXPECT_FALSE(Get<engine::AudioSource>("Assist Score Sound").isPlaying());
}

}  // namespace
