/*
 * Deals damage between three jets and checks how the live score reacts with pop-ups, sounds and a
 * total that counts up. The processor is tied to the player's jet, so hits by the wingman matter
 * only through the state in which they leave a victim. Pop-ups appear within the call that deals
 * the damage, while the total needs time to run.
 */
#include "engine/audio/audio_source.h"
#include "local/local_test.h"
#include "tutorial/score/score_displays.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LiveScore : public LocalTest {
protected:
    LiveScore() {
        Place("[{template: ui-canvas, children: [{template: local-live-score}]}]");
        Get<PlayerScoreRealtimeProcessor>("Live Score").player = Part<ObservableCollectionAgent>(player);
        RunFrames(2);
    }

    /// From the top.
    static std::vector<std::string> Popups() {
        std::vector<std::string> shown;
        for (const auto& popup : NodeNamed("Score Pop-ups").FindAllInChildren<UIDisplayScore>()) {
            shown.push_back(popup->label->term() + " " + popup->value->text());
        }
        return shown;
    }

    static std::string Total() { return Get<engine::Text>("Score Total").text(); }
    static bool Sounds(const std::string& kind) { return Get<engine::AudioSource>(kind + " Score Sound").isPlaying(); }

    // Member initialisers run before the constructor's body, so the jets exist by the time the
    // body ties the processor to the player.
    Node& player = PlaceJet(1, {0, 3000, 0});
    Node& wingman = PlaceJet(1, {500, 3000, 0});
    Node& enemy = PlaceJet(2, {1000, 3000, 0});
};

TEST_F(LiveScore, HitsStackInOnePopupAndAKillOpensAnother) {
    Hurt(enemy, IdOf(player), 0);
    Hurt(enemy, IdOf(wingman), 13);
    EXPECT_THAT(Popups(), IsEmpty());

    for (const float value : {12.0F, 15.0F, 20.0F}) {
        Hurt(enemy, IdOf(player), value);
    }
    EXPECT_THAT(Popups(), ElementsAre("hit +60"));
    // The score takes the player's own hits, 12 + 15 + 20 = 47, without the wingman's 13, whereas
    // the pop-up reads 60.
    EXPECT_EQ(PlayerScoreRealtimeProcessor::score, 47);
    EXPECT_TRUE(Sounds("Hit"));
    EXPECT_FALSE(Sounds("Destroy"));

    // The hull has lost 13 + 47 = 60 of 100, so just 40 of these 500 count. With 100 for the kill,
    // 47 + 40 + 100 = 187.
    Hurt(enemy, IdOf(player), 500);
    EXPECT_THAT(Popups(), ElementsAre("destroy +100", "hit +160"));
    EXPECT_EQ(PlayerScoreRealtimeProcessor::score, 187);
    EXPECT_TRUE(Sounds("Destroy"));
    EXPECT_FALSE(Sounds("Assist"));

    RunSeconds(3);
    EXPECT_THAT(Popups(), IsEmpty());
    // A new pop-up starts from 0 once the old ones are gone. The victim is on the player's own
    // side and counts all the same.
    Hurt(wingman, IdOf(player), 7);
    EXPECT_THAT(Popups(), ElementsAre("hit +7"));
}

TEST_F(LiveScore, AnotherPilotsKillIsAnAssistOnlyAfterAHit) {
    const Node& latecomer = PlaceJet(2, {1500, 3000, 0});
    RunFrames(2);
    Hurt(enemy, IdOf(wingman), 100);
    EXPECT_THAT(Popups(), IsEmpty());

    Hurt(latecomer, IdOf(player), 30);
    Hurt(latecomer, IdOf(wingman), 100);
    EXPECT_THAT(Popups(), ElementsAre("assist +50", "hit +30"));
    EXPECT_TRUE(Sounds("Assist"));
}

TEST_F(LiveScore, AGainDuringACountCarriesOnFromTheNumberShown) {
    Hurt(enemy, IdOf(player), 90);
    RunSeconds(0.15);
    // std::stoi stops at the first character that is no digit, so the totals here stay below a
    // thousand, where no space could split them.
    const int midway = std::stoi(Total());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 90);

    Hurt(enemy, IdOf(player), 10);
    // No frame has run since the second hit, so the count must still stand where it was. It then
    // heads for 90 + 10 + 100 for the kill = 200.
    EXPECT_EQ(std::stoi(Total()), midway);
    RunSeconds(0.55);
    EXPECT_EQ(Total(), "200");
}

}  // namespace
