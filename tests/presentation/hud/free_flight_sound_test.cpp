/*
 * Runs the free flight mode, turns the mouse wheel and measures the sound: the pitch must follow
 * the throttle, and the mix must stay audible and below full scale with afterburner and gun at
 * work.
 */
#include "aircraft/damage/shooter.h"
#include "aircraft/flight/aircraft.h"
#include "engine/input/input.h"
#include "support/sound_test.h"

namespace {

using namespace engine;

class FreeFlightSoundTest : public SoundTest {
protected:
    /// The strongest tone in the range of the compressor's first note, once the throttle has settled.
    float WhineAfterWheel(float notches) {
        Service<Input>().Scroll(notches, {});
        RunSeconds(6);
        const Heard heard = Listen(0.25);
        std::pair<float, float> strongest;
        // The second and third harmonics are added so that a note with overtones beats a lone
        // peak. Pairs compare by strength first, and the pitch comes along with the winner.
        for (int hertz = 450; hertz < 900; hertz += 2) {
            const auto tone = static_cast<float>(hertz);
            strongest = std::max(strongest, {heard.Tone(tone) + heard.Tone(tone * 2) + heard.Tone(tone * 3), tone});
        }
        return strongest.second;
    }
};

TEST_F(FreeFlightSoundTest, IsNeverSilentNeverClipsAndFollowsTheThrottle) {
    game().Start({"main", "Free Flight Game Mode"});
    RunSeconds(1);
    // Wheel turns add up, so the order matters: full at the start, 20 notches down to idle, then 6
    // back up to a point between.
    const float full = WhineAfterWheel(0);
    const float idle = WhineAfterWheel(-20);
    const float half = WhineAfterWheel(6);
    EXPECT_GT(half, idle * 1.15F);
    EXPECT_GT(full, half * 1.15F);

    Node& jet = *Node::FindByTag("Player");
    jet.Find<Aircraft>()->ActivateAfterburner();
    jet.Find<VorunGames::DamageModel::Shooter>()->Activate();
    for (int quarter = 0; quarter < 32; ++quarter) {
        EXPECT_GT(Listen(0.25).Level(), 0.01F) << quarter;
    }
    EXPECT_LT(HeardSoFar().Peak(), 1);
}

}  // namespace
