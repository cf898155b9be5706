/*
 * Plays a bot match to each of its endings and checks the banner, the ledger and the reward on the
 * results screen. The timer is set to 3 seconds and the shots fall after 1, so a decided match has
 * length 1 and an undecided one length 3. The ledger is read after the scene change, so its data
 * has to outlive the match scene.
 */
#include "aircraft/damage/hit_aggregator.h"
#include "engine/content/scene_loader.h"
#include "foundation/sequences/animation_execution_agent.h"
#include "match/results/score_processor.h"
#include "support/game_test.h"

namespace {

using Ledger = VorunGames::DamageModel::ScoreProcessor;
using Names = std::vector<std::string>;

struct Ending {
    std::string name;
    Names shotDown;  ///< By their tags, all in one frame.
    std::string banner;
    bool decided = true;
    bool survived = false;
};

class BotMatchTest : public GameTest, public testing::WithParamInterface<Ending> {
protected:
    static Names BannersShown() {
        Names shown;
        // All three are looked at, so a second banner shown beside the right one fails the test
        // too.
        for (const char* banner : {"Victory Banner", "Defeat Banner", "End Banner"}) {
            if (Get<VorunGames::ExecutionSequenceManagement::AnimationExecutionAgent>(banner).active) {
                shown.emplace_back(banner);
            }
        }
        return shown;
    }
};

TEST_P(BotMatchTest, EndsOnceAndLeadsToItsResults) {
    const Ending& ending = GetParam();
    game().Start({"main", "Bot Match Game Mode"});
    ASSERT_TRUE(RunUntil([] { return engine::Node::FindByTag("PlayerController") != nullptr; }, 1));
    Get<VorunGames::Matchmaker::MatchTimer>("Match Timer").time = 3;
    RunSeconds(1);
    for (const std::string& tag : ending.shotDown) {
        engine::Node::FindByTag(tag)->Find<VorunGames::DamageModel::HitAggregator>()->LethalHit();
    }
    // This brings the time to 3.5 seconds, past the clock's end, so a match decided at 1 second
    // would show it if the clock ended it again.
    RunSeconds(2.5);
    EXPECT_EQ(BannersShown(), Names{ending.banner});

    ASSERT_TRUE(RunUntil([] { return engine::Service<engine::SceneLoader>().loadedScenes() == Names{"results"}; }, 5));
    RunFrames();
    EXPECT_NEAR(Ledger::MatchLength(), ending.decided ? 1 : 3, 0.15);
    EXPECT_EQ(Ledger::players.size(), 5);
    EXPECT_EQ(NodeNamed("Victory Reward").activeInHierarchy(), ending.decided && ending.survived);
}

// Clock leaves Opponent 2 alive, so nothing is decided. BothAtOnce downs the player last but in
// the same frame, and the loss outweighs the win. The names must be unique and alphanumeric, as
// they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Endings, BotMatchTest,
    testing::Values(Ending{"Clock", {"Opponent 1", "Opponent 3"}, "End Banner", false, true},
                    Ending{"Victory", {"Opponent 3", "Opponent 1", "Opponent 2"}, "Victory Banner", true, true},
                    Ending{"Defeat", {"Player"}, "Defeat Banner"},
                    Ending{"BothAtOnce", {"Opponent 1", "Opponent 2", "Opponent 3", "Player"}, "Defeat Banner"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
