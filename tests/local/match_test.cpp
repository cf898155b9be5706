/*
 * Plays matches in the local dogfight scene and checks who wins, how long the battle lasted and
 * what the score ledger holds. Begin loads the scene, adds the ground and hands out the jets with
 * their reflexes on or off; after that a test deals the damage itself or lets the computer pilots
 * fight. Match::winner, Match::battleLength and the ScoreProcessor tables are static, so they
 * outlive the scene that filled them, and a new match has to start them afresh.
 */
#include "local/match/match.h"

#include "app/game.h"
#include "engine/content/scene_loader.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "local/local_test.h"
#include "local/match/score_processor.h"
#include "local/weapons/counter_measure.h"

namespace {

using Achivement = ScoreProcessor::Achivement;

class LocalMatchTest : public LocalTest {
protected:
    /// A match of the dogfight scene. Gives its jets, the first four of them the player's side.
    std::vector<Node*> Begin(bool fighting) {
        engine::Service<engine::SceneLoader>().Load("local-dogfight", engine::SceneMode::Single);
        RunFrames(2);
        Place("[{layer: Ground, components: [HeightFieldCollider: {heightMap: vietnam-height-map}]}]");
        std::vector<Node*> jets;
        // The jets come out in the order of the collection, and the tests index them by it: 0 to 3
        // for the player's side, 4 to 7 for the enemies.
        for (const auto& [id, agent] : match().collection->collection) {
            jets.push_back(&agent->node());
            for (const engine::Ref<Reflex>& reflex : agent->node().FindAll<Reflex>()) {
                reflex->SetEnabled(fighting);
            }
            agent->Find<AircraftFlight>()->FlyStraightOn();
        }
        return jets;
    }

    bool RunToTheEnd() {
        // The probe counts from here on. A match that was complete before this call would go
        // unnoticed, and the wait would run to its limit.
        const Probe<> completions(match().onMatchComplete);
        return RunUntil([&] { return completions.count() > 0; }, match().matchTime + 10);
    }

    static Match& match() { return *Load<Match>("local-match"); }
    static std::string TextOf(const Node& node) { return node.FindInChildren<engine::Text>()->text(); }
};

TEST_F(LocalMatchTest, TheLastSideLeftWinsAndTheLedgerTellsWhoDidWhat) {
    const std::vector<Node*> jets = Begin(false);
    // The ids are kept as plain numbers because the scores are read after another scene has
    // replaced the jets.
    const std::array ids{IdOf(*jets[0]), IdOf(*jets[1]), IdOf(*jets[2]), IdOf(*jets[3])};
    RunSeconds(5);
    Hurt(*jets[4], ids[1], 10);
    Hurt(*jets[4], 999999, 10);
    // The two hits of 10 leave 80 of the hull, so only 80 of this 100 count for the dealer.
    Hurt(*jets[4], ids[0], 100);
    EXPECT_EQ(TextOf(NodeNamed("Kill Feed").child(0)), fmt::format("{} [F-4:Gun] -> {}", ids[0], IdOf(*jets[4])));
    RunSeconds(1);
    // The icons go out from the last one: after one loss child 3 has faded and child 2 is still at
    // full strength.
    EXPECT_LT(NodeNamed("Enemies").child(3).Find<engine::Picture>()->opacity, 0.5);
    EXPECT_EQ(NodeNamed("Enemies").child(2).Find<engine::Picture>()->opacity, 1);

    Hurt(*jets[3], IdOf(*jets[4]), 100);
    EXPECT_EQ(TextOf(NodeNamed("Kill Feed").child(1)), fmt::format("{} [Gun] -> {}", IdOf(*jets[4]), ids[3]));
    Hurt(*jets[5], ids[0], 100);
    Hurt(*jets[6], ids[1], 100);
    Hurt(*jets[7], ids[2], 100);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_TRUE(Match::winner);
    // Six seconds have run since Begin, and the battle starts three seconds in, which leaves 3.
    EXPECT_NEAR(Match::battleLength, 3, 0.1);

    engine::Service<engine::SceneLoader>().Load("main", engine::SceneMode::Single);
    RunFrames(2);
    // For ids[0] that is 80 of damage and 100 for the kill, then 100 and 100 for the second jet.
    // For ids[1] it is 10 of damage and 50 for the assist, then 100 and 100.
    EXPECT_EQ(ScoreProcessor::score.at(ids[0]), 80 + 100 + 100 + 100);
    EXPECT_EQ(ScoreProcessor::score.at(ids[1]), 10 + 50 + 100 + 100);
    EXPECT_FALSE(ScoreProcessor::score.contains(999999));
    const std::map<Achivement, int> awarded(ScoreProcessor::achivements.begin(), ScoreProcessor::achivements.end());
    EXPECT_EQ(awarded, (std::map<Achivement, int>{{Achivement::firstStrike, ids[1]},
                                                  {Achivement::ace, ids[0]},
                                                  {Achivement::comrade, ids[1]},
                                                  {Achivement::invulnerable, ids[2]},
                                                  {Achivement::finalStrike, ids[2]}}));
}

TEST_F(LocalMatchTest, AMatchAfterAnAbandonedOneStartsAfreshAndIsNotWonByATimeOut) {
    Hurt(*Begin(false)[0], 5, 1);
    RunSeconds(10);
    // A hit in the ledger and a winner are left over from the first match. The second Begin has to
    // clear both, or the last two checks fail.
    Match::winner = true;
    match().matchTime = 5;
    Begin(false);
    EXPECT_EQ(TextOf(NodeNamed("Countdown")), "00:05");
    RunSeconds(3 + 5 + 2.5);
    EXPECT_EQ(TextOf(NodeNamed("Countdown")), "00:00");
    EXPECT_FALSE(Match::winner);
    EXPECT_TRUE(ScoreProcessor::received.empty());
}

TEST_F(LocalMatchTest, AnEmptiedCollectionEndsTheMatch) {
    const std::vector<Node*> jets = Begin(false);
    RunSeconds(4);
    for (const Node* jet : jets) {
        Part<Hull>(*jet).LethalDamage();
    }
    ASSERT_TRUE(RunToTheEnd());
    // Four seconds less the three before the battle starts leave about one.
    EXPECT_LT(Match::battleLength, 2);
    EXPECT_FALSE(Match::winner);
}

TEST_F(LocalMatchTest, TheSameSeedGivesTheSameFight) {
    const auto positionsAfterAFight = [&](std::uint64_t seed) {
        engine::EngineOptions options = app::GameOptions();
        // The seed goes in with the engine options, so it is in force before the scene loads.
        options.seed = seed;
        Restart(options);
        const std::vector<Node*> jets = Begin(true);
        RunSeconds(40);
        std::vector<Vec3> positions(jets.size());
        std::ranges::transform(jets, positions.begin(), &Node::position);
        return positions;
    };
    const std::vector<Vec3> first = positionsAfterAFight(7);
    // The positions are compared exactly, with no tolerance. The run with seed 8 shows that the
    // seed matters at all.
    EXPECT_EQ(positionsAfterAFight(7), first);
    EXPECT_NE(positionsAfterAFight(8), first);
}

TEST_F(LocalMatchTest, ComputerPilotsKillWithEveryWeaponAndSeldomCrash) {
#ifdef AEROVANTA_SANITIZE
    constexpr int kSeeds = 4;
#else
    constexpr int kSeeds = 20;
#endif
    std::map<std::string, int> tally;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::Seed(seed);
        // A new probe for each seed starts at zero, and it listens to all jets of that match
        // together.
        Probe<engine::Ref<Radar>> decoyed;
        for (const Node* jet : Begin(true)) {
            Part<CounterMeasureElement>(*jet).onSuccess.AddListener(decoyed.listener());
        }
        ASSERT_TRUE(RunToTheEnd()) << seed;
        tally["decoyed"] += decoyed.count();
        tally["seconds"] += static_cast<int>(Match::battleLength);
        tally["time-outs"] += Match::battleLength >= match().matchTime ? 1 : 0;
        for (const auto& [victim, damages] : ScoreProcessor::received) {
            // A victim's last entry tells whether it was lost: without isFinal it was hurt but
            // survived. Calling back() relies on each victim having at least one entry.
            if (const Hull::Damage& last = damages.back(); last.isFinal) {
                ++tally["losses"];
                // A victim that is its own dealer counts as a crash, whatever weapon the entry
                // names.
                ++tally[last.dealer == victim ? "ground" : last.weapon];
            }
        }
    }
    RecordProperty("tally", testing::PrintToString(tally));
    EXPECT_GT(tally["Gun"], 0);
    EXPECT_GT(tally["heat-missile"] + tally["radar-missile"], 0);
    EXPECT_GT(tally["decoyed"], 0);
    // At most one loss in five may be a crash: ten losses allow two, since 2 * 5 is not above 10,
    // but not three.
    EXPECT_LE(tally["ground"] * 5, tally["losses"]);
}

}  // namespace
