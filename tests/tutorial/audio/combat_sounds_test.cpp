/*
 * Plays through events of a timed match and checks which audio sources sound. Most events are
 * fired directly through a jet's parts, so a test can look at the sources at once, without running
 * frames. Sources are stopped after being read, which lets the next check see only what came after
 * it. Jet 1 is the player.
 */
#include "tutorial/audio/combat_sounds.h"

#include "local/weapons/launcher.h"
#include "tutorial/audio/ally_talks_audio.h"
#include "tutorial/audio/jet_audio_controller.h"
#include "tutorial/timed_match_test.h"

namespace {

using engine::AudioSource;
using testing::StartsWith;

class CombatSounds : public TimedMatchTest {
protected:
    CombatSounds() { Begin("f4"); }

    static AudioSource& Source(const std::string& path, int jet = 1) {
        return *Jet(jet).FindChild(path)->Find<AudioSource>();
    }
    static AudioSource& Radio() { return *NodeNamed("F-4 Rig").FindChild("Radio")->Find<AudioSource>(); }

    /// The line on the air, which is then cut off.
    static std::string TakeLine() {
        const std::string line = Radio().isPlaying() ? Radio().clip->name() : "silence";
        // Frees the air for the next line, since a line under way keeps others from being heard.
        Radio().Stop();
        return line;
    }
};

TEST_F(CombatSounds, WingmenReportWhatHappensOneAtATime) {
    // The start line is still on the air, so this hit goes unreported. The same strike is the
    // first case below and is reported once the air is free.
    Strike(5, 2, 1);
    EXPECT_THAT(TakeLine(), StartsWith("radio-start"));

    // The cases share one match and run in order. Those with silence are near misses of their
    // neighbours: the player hit instead of a wingman, an enemy hit, a target cleared, a radar
    // going to standby.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"radio-under-fire", [] { Strike(5, 2, 1); }},
        {"silence", [] { Strike(5, 1, 1); }},
        {"silence", [] { Strike(2, 5, 1); }},
        {"radio-fire", [] { Part<Shooter>(Jet(3)).Activate(); }},
        {"radio-fire", [] { Part<Launcher>(Jet(3)).onLaunch.Invoke(); }},
        {"radio-find-target", [] { Part<Navigation>(Jet(2)).onTarget.Invoke(Jet(5)); }},
        {"silence", [] { Part<Navigation>(Jet(2)).onTarget.Invoke({}); }},
        {"radio-engage-enemy", [] { Part<Radar>(Jet(2)).onStatus.Invoke(Radar::Status::locking); }},
        {"silence", [] { Part<Radar>(Jet(2)).onStatus.Invoke(Radar::Status::standby); }},
        {"radio-enemy-engage", [] { Part<Radar>(Jet(2)).onThreatAdd.Invoke(Part<Radar>(Jet(5))); }},
        {"radio-target-destroyed", [] { ShootDown(6, {5}); }},
        {"radio-ally-destroyed", [] { ShootDown(6, {4}); }},
    };
    for (const auto& [line, event] : cases) {
        event();
        EXPECT_THAT(TakeLine(), StartsWith(line));
    }

    Load<Match>("local-match")->onMatchComplete.Invoke();
    EXPECT_THAT(TakeLine(), StartsWith("radio-success"));
    ShootDown(6, {1, 2, 3});
    RunFrames(2);
    // Discards whatever the losses put on the air, so that the line for the match's end can be
    // heard.
    TakeLine();
    Load<Match>("local-match")->onMatchComplete.Invoke();
    EXPECT_THAT(TakeLine(), StartsWith("radio-defeat"));
}

TEST_F(CombatSounds, TheSoundBarrierBoomsOnceForEachPass) {
    const JetAudioController& jet = Part<JetAudioController>(Jet(1));
    const auto boomsWithin = [&](double seconds) {
        // The wait ends in the frame in which the boom starts. Stopping it then means that a later
        // true answer needs a new boom.
        const bool boomed = RunUntil([&] { return jet.sonicBarrier->isPlaying(); }, seconds);
        jet.sonicBarrier->Stop();
        return boomed;
    };
    EXPECT_FALSE(boomsWithin(3));
    // Taken at cruising speed, as the measure for the louder nozzle beyond the barrier.
    const float cruisingVolume = jet.jetNozzle->volume;
    for (int pass = 0; pass < 2; ++pass) {
        jet.flight->Afterburner();
        EXPECT_TRUE(jet.jetAfterburner->isPlaying());
        EXPECT_TRUE(boomsWithin(5));
        EXPECT_GT(jet.mixer->GetFloat("Jet Highpass"), 0);
        EXPECT_GT(jet.jetNozzle->volume, cruisingVolume);
        // These 12 seconds also cover the return below the barrier, which must be silent. The
        // second pass shows that the boom is ready again afterwards.
        EXPECT_FALSE(boomsWithin(12));
        EXPECT_EQ(jet.mixer->GetFloat("Jet Highpass"), 0);
    }
}

TEST_F(CombatSounds, TheGunLoopsOnlyWhileItFires) {
    const auto sources = Jet(1).FindChild("Gun")->FindAll<AudioSource>();
    Part<Shooter>(Jet(1)).Activate();
    // The first source plays the start and end clips, the second the loop between them.
    EXPECT_EQ(sources[0]->clip->name(), "gun-rotary-start");
    EXPECT_EQ(sources[0]->pitch, sources[1]->pitch);
    RunSeconds(1.5);
    EXPECT_TRUE(sources[1]->isPlaying());
    Part<Shooter>(Jet(1)).Disable();
    RunFrames(2);
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_EQ(sources[0]->clip->name(), "gun-rotary-end");
}

TEST_F(CombatSounds, AShareOfTheHitsIsHeardAndOnlyThePlayersEarsRing) {
    int heard = 0;
    for (int hit = 0; hit < 100; ++hit) {
        Strike(1, 5, 0.1F);
        heard += Source("Hits", 5).isPlaying() ? 1 : 0;
        Source("Hits", 5).Stop();
    }
    // Chance decides for each hit. The count of 100 draws has a standard deviation of 5 at most,
    // so 15 allows for three of them.
    EXPECT_NEAR(heard, 100 * Part<HullHitAudio>(Jet(5)).playAmount, 15);
    EXPECT_FALSE(Source("Player Sounds/Ringing").isPlaying());

    // A share of 1 takes chance out of the check that follows.
    Part<HullHitAudio>(Jet(1)).playAmount = 1;
    Strike(5, 1, 1);
    EXPECT_TRUE(Source("Player Sounds/Ringing").isPlaying());
}

TEST_F(CombatSounds, AJetThatPassesThePlayerSoundsByItsCourse) {
    for (const float heading : {180.0F, 0.0F}) {
        const Node& passer = PlaceJet(2, Jet(1).position() + Vec3(30, 0, heading > 0 ? 400 : 150), heading);
        VehicleFlyby& flyby = Part<VehicleFlyby>(passer);
        (heading > 0 ? flyby.back : flyby.face).clear();
        EXPECT_TRUE(RunUntil([&] { return flyby.Find<AudioSource>()->isPlaying(); }, 2)) << heading;
    }
}

}  // namespace
