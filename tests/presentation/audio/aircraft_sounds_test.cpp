/*
 * Drives a jet's gun, hits, speed, throttle and afterburner and checks both the state of the audio
 * sources and the mixed output that a listener would hear. The base fixture places a bare jet with
 * its own sounds; the derived one adds a hub with the player's sounds, which follow whichever
 * aircraft the hub controls. Clips arrive some frames after a scene is placed, so tests run frames
 * before they expect a sound. Waits are tuned to the lengths of clips and cooldowns.
 */
#include "aircraft/controls/controls_trigger.h"
#include "aircraft/damage/hit_aggregator.h"
#include "aircraft/damage/shooter.h"
#include "aircraft/flight/afterburner.h"
#include "aircraft/flight/aircraft.h"
#include "aircraft/flight/flight.h"
#include "engine/physics/rigidbody.h"
#include "presentation/audio/hit_audio_trigger.h"
#include "presentation/audio/play_random_audio.h"
#include "presentation/noise/noise_aggregator.h"
#include "support/sound_test.h"

namespace VorunGames::Audio {
namespace {

using engine::AudioSource;
using testing::ElementsAre;
using testing::IsEmpty;

/// A jet with the game's own sounds. It is a replica, so that a test can set its speed and throttle by hand.
class AircraftSoundsTest : public SoundTest {
protected:
    AircraftSoundsTest() {
        // Half a second of boost and half of cooldown put the ready cue 1 second after the start.
        Place(R"(
  - name: Jet
    components: [PoolAgent, Rigidbody, ActionAggregator, VorunGames.Flight.Flight, HitAggregator, Damageable,
                 Afterburner: {duration: 0.5, cooldown: 0.5}, VorunGames.DamageModel.Shooter: {ammo: 20, rechargingDuration: 0.5}]
    children: [{template: aircraft-sounds}])");
        flight().SetFakeMode(true);
    }

    static Flight::Flight& flight() { return Get<Flight::Flight>("Jet"); }
    static DamageModel::Shooter& shooter() { return Get<DamageModel::Shooter>("Jet"); }
    static bool Sounds(std::string_view node) { return Get<AudioSource>(node).isPlaying(); }

    static std::vector<std::string> Sounding(std::vector<std::string> nodes) {
        std::erase_if(nodes, [](const std::string& node) { return !Sounds(node); });
        return nodes;
    }

    void Fly(const engine::Vec3& velocity) {
        Get<engine::Rigidbody>("Jet").velocity = velocity;
        RunFrames(3);
    }
};

TEST_F(AircraftSoundsTest, TheGunsLoopFollowsItsStartWithoutAGapAndEndsWithTheBurst) {
    // The first source plays the start and later the end, the second the loop between them.
    const auto sources = NodeNamed("Gun Sound").FindAll<AudioSource>();
    shooter().onShooting().Invoke(true);
    EXPECT_FALSE(sources[0]->isPlaying()) << "the clips have not arrived";

    RunFrames(2);
    shooter().Activate();
    RunFrames(2);
    EXPECT_EQ(sources[0]->clip->name(), "gun-rotary-start");
    // Pitch also sets how fast a clip runs, so the two must match for the loop to join on unheard.
    EXPECT_EQ(sources[0]->pitch, sources[1]->pitch);
    const float start = Listen(kFrame).Level();
    // A gap between start and loop would drop a frame's level far below the 40 percent allowed.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_NEAR(Listen(kFrame).Level(), start, start * 0.4) << frame;
    }
    shooter().Deactivate();
    RunFrames(2);
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_EQ(sources[0]->clip->name(), "gun-rotary-end");
    RunSeconds(1.2);
    EXPECT_LT(Listen(0.1).Peak(), 0.001);
}

TEST_F(AircraftSoundsTest, AHitSoundsOverAnotherOnlyByItsChance) {
    auto& hits = Get<DamageModel::HitAggregator>("Jet");
    hits.TestHit();
    RunFrames(2);
    EXPECT_FALSE(Sounds("Hits")) << "dropped before the clips, and not played at their arrival";
    // Chances of 0 and 1 leave nothing to luck. The second hit falls 0.3 s into the first sound,
    // and the check comes at 0.65 s, when only a restarted sound can still be heard.
    for (const float chance : {0.0F, 1.0F}) {
        Get<HitAudioTrigger>("Hits").overPlayChance = chance;
        hits.TestHit();
        RunSeconds(0.3);
        EXPECT_TRUE(Sounds("Hits"));
        hits.TestHit();
        RunSeconds(0.35);
        EXPECT_EQ(Sounds("Hits"), chance == 1);
    }
}

TEST_F(AircraftSoundsTest, AFlybySoundsBySpeedAndHeading) {
    // Heading 10 is nearly the jet's own and 170 nearly against it. At 250 this picks the cue,
    // while at 350 both give the same one.
    for (const auto& [speed, heading, cue] : {std::tuple{250, 10, "Ahead"}, std::tuple{250, 170, "In Front"},
                                              std::tuple{350, 10, "Supersonic"}, std::tuple{350, 170, "Supersonic"}}) {
        Fly({0, 0, speed});
        const auto other =
            Place(fmt::format("[{{layer: Flyby, position: [0, 0, {}], rotation: [0, {}, 0], components: "
                              "[SphereCollider: {{isTrigger: true}}]}}]",
                              NodeNamed("Jet").position().z + 100, heading));
        // At 250 the jet covers 250 × 0.4 = 100 units, the distance at which the other was placed.
        RunSeconds(0.4);
        EXPECT_THAT(Sounding({"Ahead", "In Front", "Supersonic"}), ElementsAre(cue));
        engine::Destroy(other);
        // The next case needs silence at its start, so the last cue is given time to end.
        RunSeconds(3.5);
    }
}

TEST_F(AircraftSoundsTest, AnEnabledRandomPlayerSoundsAtEachActivationWithAnyOfItsClips) {
    const auto blast = Place("[{name: Blast, template: explosion-sound, components: [PoolAgent]}]");
    const auto& source = Get<AudioSource>("Blast");
    std::set<std::string> clips;
    std::set<float> pitches;
    // With three clips drawn evenly, 40 draws leave one out less than once in a million runs. The
    // sets are sorted, so the ends of pitches are its extremes: 0.90 to 0.93 and 1.07 to 1.10.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(source.isPlaying());
        clips.insert(source.clip->name());
        pitches.insert(source.pitch);
        blast->SetActive(false);
        blast->SetActive(true);
    }
    EXPECT_THAT(clips, ElementsAre("explosion-1", "explosion-2", "explosion-3"));
    EXPECT_NEAR(*pitches.begin(), 0.915, 0.015);
    EXPECT_NEAR(*pitches.rbegin(), 1.085, 0.015);
}

class PlayerSoundsTest : public AircraftSoundsTest {
protected:
    PlayerSoundsTest() {
        Place("[{name: Hub, components: [ControlsTrigger], children: [{template: player-sounds}]}]");
        // Gives the clips time to arrive before the hub takes the jet, which the base constructor
        // has placed.
        RunFrames(2);
        hub().SetControlTarget(NodeNamed("Jet"));
    }

    static Controls::ControlsTrigger& hub() { return Get<Controls::ControlsTrigger>("Hub"); }
};

TEST_F(PlayerSoundsTest, TheEngineRisesWithTheThrottleAndGivesWayToTheWindWhenTheAircraftIsGone) {
    constexpr float kWhine = 1240;
    // The tones listened for are 1240 × 0.6 = 744 at idle and 1240 × 1.35 = 1674 at full throttle.
    constexpr float kIdle = kWhine * 0.6F;
    constexpr float kFull = kWhine * 1.35F;
    RunSeconds(1);
    const Heard idle = Listen(1);
    flight().SetActualThrottle(1);
    const Heard full = Listen(1);
    EXPECT_GT(idle.Tone(kIdle), 4 * idle.Tone(kFull));
    EXPECT_GT(full.Tone(kFull), 4 * full.Tone(kIdle));
    EXPECT_GT(full.Level(), 1.5F * idle.Level());

    engine::Destroy(NodeNamed("Jet"));
    RunSeconds(1);
    const Heard wind = Listen(1);
    EXPECT_LT(wind.Tone(kFull), full.Tone(kFull) / 10);
    EXPECT_GT(wind.Level(), 0.02);
    // Silence after this proves that the wind alone was left, with no engine under it.
    Get<AudioSource>("Wind").Stop();
    RunSeconds(0.2);
    EXPECT_LT(Listen(0.2).Level(), 0.001);
}

TEST_F(PlayerSoundsTest, TheAirRoarsMoreAcrossTheWingsThanAlongThem) {
    const auto& air = Get<AudioSource>("Airflow");
    Fly({0, 0, 250});
    EXPECT_NEAR(air.volume, 0.15, 0.001);
    // Less than half the speed, but straight down through the wings, gives over four times the
    // volume.
    Fly({0, -110, 0});
    EXPECT_NEAR(air.volume, 0.7, 0.001);
    hub().BreakControlTarget();
    RunFrames(1);
    EXPECT_EQ(air.volume, 0);
}

TEST_F(PlayerSoundsTest, OneBoomForEachCrossingUnlessTheLastStillSounds) {
    const auto boomsAt = [&](float speed, double after) {
        RunSeconds(after);
        Fly({0, 0, speed});
        return Sounds("Sonic Boom");
    };
    EXPECT_FALSE(boomsAt(320, 0));
    EXPECT_TRUE(boomsAt(330, 0));
    // This crossing comes about 2 s after the first, while that boom is taken to be still
    // sounding, so it must not restart it. A restarted boom would still be heard 1.5 s later, at
    // the check for 340.
    boomsAt(320, 2);
    boomsAt(330, 0);
    EXPECT_FALSE(boomsAt(340, 1.5));
    // Slowing down through the threshold makes no boom, but it makes the next crossing possible.
    EXPECT_FALSE(boomsAt(320, 0));
    EXPECT_TRUE(boomsAt(330, 0));
}

TEST_F(PlayerSoundsTest, CuesFollowOnlyTheAircraftThatTheHubHolds) {
    const auto cues = [] { return Sounding({"Afterburner Sound", "Afterburner Ready Sound", "Gun Recharged Sound"}); };
    auto& afterburner = Get<Flight::Afterburner>("Jet");
    afterburner.Activate();
    EXPECT_THAT(cues(), ElementsAre("Afterburner Sound"));
    RunSeconds(1.1);
    EXPECT_TRUE(Sounds("Afterburner Ready Sound"));
    shooter().Activate();
    EXPECT_TRUE(RunUntil([] { return Sounds("Gun Recharged Sound"); }, 4));
    shooter().Deactivate();
    // Lets the running cues end, since the list after the break must be empty.
    RunSeconds(4);

    hub().BreakControlTarget();
    afterburner.Activate();
    EXPECT_THAT(cues(), IsEmpty());
    // The boost is already burning, so the cue has to start from its state and not from a new
    // activation.
    hub().SetControlTarget(NodeNamed("Jet"));
    EXPECT_THAT(cues(), ElementsAre("Afterburner Sound"));
}

/// Reads a jet's buffeting once its emitters have added to it.
class NoiseReader final : public engine::Component {
public:
    float level = 0;

    void OnLateFrame() override { level = FindInChildren<Noise::NoiseAggregator>()->Current(); }
};

// The throttle front end overrules the jet's own afterburner; it still lights it, so the player's afterburner is heard
// and shakes as any other jet's does, and the turn of the knob that ends it ends the boost too.
TEST_F(PlayerSoundsTest, ThePlayersAfterburnerSoundsAndShakesLikeAnyJets) {
    const engine::Ref<engine::Node> jet = Place(
        "[{name: Player Jet, template: mig21-aircraft, position: [0, 3000, 0], without: [ActivationController, "
        "Pilot]}]");
    hub().SetControlTarget(jet);
    const engine::Ref<NoiseReader> noise = jet->Add<NoiseReader>();
    auto& boost = *jet->Find<Flight::Afterburner>();
    const Probe<float> lit(boost.onActivate());
    RunSeconds(1);
    // The noise before the boost, so that the afterburner's 0.15 is measured as a rise.
    const float calm = noise->level;

    jet->Find<Aircraft>()->ActivateAfterburner();
    RunFrames(2);
    EXPECT_TRUE(boost.IsActive());
    EXPECT_EQ(lit.count(), 1);
    EXPECT_TRUE(Sounds("Afterburner Sound"));
    EXPECT_NEAR(noise->level - calm, 0.15, 0.02);

    // Turning the knob ends the boost and starts the cooldown, after which the ready cue is due.
    jet->Find<Aircraft>()->SetKnob(0.5F);
    RunFrames(2);
    EXPECT_TRUE(!boost.IsActive() && boost.IsCooldown());
    EXPECT_NEAR(noise->level, calm, 0.02);
    EXPECT_TRUE(RunUntil([] { return Sounds("Afterburner Ready Sound"); }, boost.cooldown + 0.5));
}

TEST_F(PlayerSoundsTest, ASwitcherCatchesUpWhenItsMixerArrives) {
    AddContent("assets/late-mixer.yaml", R"(
type: AudioMixer
groups: [{name: All}]
snapshots: {Controlled: {All: {volume: -1}}, Not Controlled: {All: {volume: -2}}}
exposed: {Level: {group: All}})");
    Place(
        R"([{name: Late Hub, components: [ControlsTrigger, PoolAgent, AddressableAssetsLoader: {addresses: [late-mixer]},
                                            AudioMixerControlSwitcher]}])");
    const auto level = [] { return Load<engine::AudioMixer>("late-mixer")->GetFloat("Level"); };
    auto& lateHub = Get<Controls::ControlsTrigger>("Late Hub");
    lateHub.SetControlTarget(NodeNamed("Jet"));
    // Control was taken before the mixer arrived, so nothing is applied yet. On arrival the
    // switcher must apply the current state, -1, without another event.
    EXPECT_EQ(level(), 0);
    RunFrames(2);
    EXPECT_EQ(level(), -1);
    lateHub.BreakControlTarget();
    EXPECT_EQ(level(), -2);
}

}  // namespace
}  // namespace VorunGames::Audio
