/*
 * Shoots hits between placed aircraft and checks the ledger that results: scores and who earns
 * them, listed hits, destructions, rewards and the match's length. Much of it is read from static
 * members, so it outlasts a scene, and a new match has to begin with empty lists. The last two
 * tests turn to the checker that decides whether the results are skipped, and to an aggregator of
 * live hits.
 */
#include "aircraft/damage/damageable.h"
#include "engine/content/settings.h"
#include "foundation/sequences/execution_group.h"
#include "ledger_test.h"
#include "match/results/damage_activity_aggregator.h"

namespace {

using testing::ElementsAre;
using VorunGames::DamageModel::Damageable;
using VorunGames::DamageModel::ScoreProcessor;
using enum ScoreProcessor::RewardType;
using enum ScoreProcessor::ScoreType;

/// The value of every listed hit, negative where it is final.
std::vector<float> Listed() {
    std::vector<float> values;
    for (const auto& entry : ScoreProcessor::damage) {
        // The sign carries the flag, so one list such as (50, -50) checks value, order and
        // finality together.
        values.push_back(entry.isFinal ? -entry.value : entry.value);
    }
    return values;
}

TEST_F(LedgerTest, EveryEarlierDealerAssistsOnceAndTheKillerNever) {
    const auto [a, b, killer, victim] = std::array{Aircraft(1), Aircraft(1), Aircraft(1), Aircraft(2, true)};
    // Dealer a strikes twice and the killer once before its last shot, so an assist counted per
    // hit, or one for the killer, would show.
    for (const Target& dealer : {a, killer, b, a}) {
        Shoot(dealer, victim, 10);
    }
    const Probe<int, Ledger::ScoreType, float> scores(ledger().onScore);
    Shoot(killer, victim, 70);
    Shoot(a, victim, 5);  // A wreck is worth nothing.

    EXPECT_THAT(scores.calls, ElementsAre(std::tuple(killer.id, hit, 70), std::tuple(a.id, assist, 70),
                                          std::tuple(b.id, assist, 70), std::tuple(killer.id, destroy, 70)));
}

TEST_F(LedgerTest, AKillingHitIsListedOnceAndAsFinalWhicheverEventComesFirst) {
    const Target dealer = Aircraft(1);
    // The flag sets which event comes first for the killing hit. Both orders must list 50 and then
    // -50, with no third entry.
    for (const bool hitComesFirst : {false, true}) {
        const Target victim = Aircraft(2, hitComesFirst);
        Shoot(dealer, victim, 50);
        Shoot(dealer, victim, 50);
    }
    EXPECT_THAT(Listed(), ElementsAre(50, -50, 50, -50));
    EXPECT_EQ(Ledger::damageDone[dealer.id].size(), 4);
    EXPECT_EQ(Ledger::Count(dealer.id, destroy), 2);
}

TEST_F(LedgerTest, ADestructionToldByAnotherMachineMarksItsHitOrStandsInForIt) {
    const auto [dealer, heard, unheard] = std::array{Aircraft(1), Aircraft(2), Aircraft(2)};
    Hit killing = Bullet(dealer, heard, 7);
    Strike(heard, killing);
    Shoot(dealer, heard, 8);
    // The same hit returns with a timestamp 0.1 later, after one of 8 has been listed. It must
    // still be matched to the 7 and not to the latest entry.
    killing.timestamp += 0.1F;
    heard.node->Find<Damageable>()->Destruction(killing);
    unheard.node->Find<Damageable>()->Destruction(Bullet(dealer, unheard, 9));

    EXPECT_THAT(Listed(), ElementsAre(-7, 8, -9));
    // The 9 was never struck here, so it adds a destruction but no hit: 7 and 8 make the 2.
    EXPECT_EQ(Ledger::Count(dealer.id, hit), 2);
    EXPECT_EQ(Ledger::Count(dealer.id, destroy), 2);
}

TEST_F(LedgerTest, TheRoomsEventsStartTheMatchAndHandOutItsRewards) {
    const auto [a, b, c, d, idle] = std::array{Aircraft(1), Aircraft(1), Aircraft(2), Aircraft(2), Aircraft(2)};
    JoinRoom();
    network().Raise(3, {network().time()});
    ASSERT_TRUE(RunUntil([] { return !Ledger::players.empty(); }, 2));
    EXPECT_THAT(Ledger::players, ElementsAre(a.id, b.id, c.id, d.id, idle.id));
    EXPECT_THAT(Ledger::teams, ElementsAre(1, 1, 2, 2, 2));

    Shoot(a, c, 100);
    // This 1 costs a the invulnerable reward, which b keeps; the 1 that a then deals to d earns it
    // comrade when b destroys d.
    Shoot(c, a, 1);
    Shoot(a, d, 1);
    Shoot(b, d, 100);  // As many destructions as the ace, but later in the ledger.
    network().Raise(4, {network().time()});
    ASSERT_TRUE(RunUntil([] { return Ledger::rewards.size() > 1; }, 2));

    EXPECT_THAT(Ledger::rewards[a.id], ElementsAre(firstStrike, ace, comrade, victory));
    EXPECT_THAT(Ledger::rewards[b.id], ElementsAre(finalStrike, invulnerable, victory));
    // Victory goes by survival here, not by team: idle shares its team with the destroyed c and
    // still gets it.
    EXPECT_THAT(Ledger::rewards[idle.id], ElementsAre(victory));
    EXPECT_FALSE(Ledger::rewards.contains(c.id));
}

TEST_F(LedgerTest, NobodyLeadsWithNothing) {
    const auto [a, b] = std::array{Aircraft(1), Aircraft(2)};
    Shoot(a, b, 2.5F);
    ledger().CompleteMatch();
    // Scores come first, keyed by dealer, then rewards as enum numbers by aircraft. 1002 dealt
    // nothing and is missing from the first object, but it survived and holds a 0 in the second.
    EXPECT_EQ(
        Ledger::ToString(),
        R"({"1001":{"hit":[{"dealer":1001,"receiver":1002,"value":2.5,"isFinal":false}],"assist":[],"destroy":[]}} )"
        R"({"1001":[3,4,5,0],"1002":[0]})");
}

TEST_F(LedgerTest, AMatchThatEndsByItsClockHasItsOwnLengthAndNothingOfTheOneBefore) {
    Shoot(Aircraft(1), Aircraft(2), 100);
    ledger().StartMatch();
    RunSeconds(1);
    ledger().CompleteMatch();
    const float completed = Ledger::MatchCompleteTime();
    RunSeconds(1);
    EndScene();
    EXPECT_NEAR(Ledger::MatchLength(), 1, 0.05);

    BeginScene();
    Aircraft(1);
    ledger().StartMatch();
    Get<VorunGames::ExecutionSequenceManagement::ExecutionGroup>("Clock").Play();
    RunSeconds(5);
    EndScene();
    // Five seconds run, but the clock ends the match at 2. The completion time keeps the first
    // match's value, as this match never called CompleteMatch.
    EXPECT_NEAR(Ledger::MatchLength(), 2, 0.05);
    EXPECT_EQ(Ledger::MatchCompleteTime(), completed);
    EXPECT_EQ(Ledger::ToString(), "{} {}");
    EXPECT_EQ(Ledger::players.size(), 1);
    EXPECT_TRUE(Ledger::damage.empty() && Ledger::damageDone.empty() && Ledger::damageReceive.empty());
}

TEST_F(LedgerTest, TheResultsAreSkippedUntilAMatchHasBeenDecidedUnlessForced) {
    const auto skips = [this](const std::string& fields) {
        Place("[{name: Results, components: [MatchDataChecker: " + fields + "]}]");
        RunFrames();
        // 1 means skipped and 0 shown; -1 would mean that no value was ever stored.
        return engine::Service<engine::Settings>().GetInt("Results", -1);
    };
    ledger().CompleteMatch();  // At time 0, which undoes what an earlier test of this process has left.
    EXPECT_EQ(skips("{}"), 1);
    EXPECT_EQ(skips("{forceShow: true}"), 0);
    ledger().CompleteMatch();
    EXPECT_EQ(skips("{}"), 0);
}

TEST_F(LedgerTest, TheAggregatorTellsWhatItHeardSinceItWasLastEnabled) {
    auto& aggregator = Get<VorunGames::BattleAnalysis::DamageActivityAggregator>("Live Score");
    const Probe<Hit> hits(aggregator.onHit);
    const Probe<Hit, std::vector<Hit>> destructions(aggregator.onDestruction);
    const auto [dealer, victim, sudden] = std::array{Aircraft(1), Aircraft(2), Aircraft(2)};
    Shoot(dealer, victim, 1);
    aggregator.SetEnabled(false);
    Shoot(dealer, victim, 2);
    aggregator.SetEnabled(true);
    Shoot(dealer, victim, 3);
    Shoot(dealer, victim, 100);
    // Falls without a hit told before, and adds to neither probe: the three hits are 1, 3 and 100.
    sudden.node->Find<Damageable>()->LethalHit();

    EXPECT_EQ(hits.count(), 3);
    ASSERT_EQ(destructions.count(), 1);
    // The 1 was dropped by the disabling, the 2 was not heard, and the killing 100 stays out of
    // the list.
    EXPECT_THAT(std::get<1>(destructions.calls[0]), ElementsAre(testing::Field(&Hit::value, 3)));
}

}  // namespace
