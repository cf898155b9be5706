/*
 * Plays short generated tones through real audio sources and judges the mixed output by the
 * strength of a tone, its peak, its steepest step or the place of its first sound. The tests that
 * make sound get their source from Source, which places a node and hands it a clip from MakeTones;
 * nothing is heard until the test starts it. Listening also moves the game on, so the seconds
 * listened count towards the end of a clip. The last two tests look at content instead: mixers
 * that must fail to load, and loops whose ends must meet.
 */
#include "support/sound_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kAmplitude = 0.4F;

/// The steepest step of a clean tone, with room for the fade at its start.
float Slope(float hertz, float amplitude = kAmplitude) {
    // A sine changes by at most amplitude * 2 * kPi * hertz in a second, hence by that over
    // kMixRate in one sample. The 0.025 leaves room for a gain that moves by a fortieth of its
    // range per sample.
    return amplitude * (2 * kPi * hertz / kMixRate + 0.025F);
}

/// Cosines, so that the clip begins and ends with a jump.
Ref<AudioClip> MakeTones(std::initializer_list<float> tones, double seconds = 0.5) {
    Pcm pcm{32000};
    // Half a second gives 16000 samples and holds whole cycles of the tones that are looped: 30 at
    // 60 Hz, 250 at 500 Hz. Such a clip joins itself without a step, so a click at the join would
    // come from the playback.
    std::vector<float> samples(static_cast<std::size_t>(seconds * pcm.rate));
    for (const float hertz : tones) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] += kAmplitude * std::cos(2 * kPi * Repeat(hertz * static_cast<float>(i) / 32000, 1));
        }
    }
    pcm.Append(samples);
    return World::Current().MakeAsset<AudioClip>("tones", pcm);
}

class AudioTest : public SoundTest {
protected:
    AudioSource& Source(const std::string& fields, std::initializer_list<float> tones) {
        AudioSource& source =
            *Place("[{name: Source, components: [AudioSource: {" + fields + "}]}]")->Find<AudioSource>();
        source.clip = MakeTones(tones);
        return source;
    }
};

TEST_F(AudioTest, PlaysAtItsVolumeAndPitchUntilTheClipEnds) {
    AudioSource& source = Source("volume: 0.5, pitch: 2", {500});
    source.Play();
    // Pitch 2 turns 500 Hz into 1000 and halves the clip to 0.25 s. After 0.2 s of listening it
    // still plays; 0.07 s more takes it past its end.
    EXPECT_NEAR(Listen(0.2).Tone(1000), kAmplitude / 2, 0.005);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.07);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Listen(0.1).Peak(), 0);
}

TEST_F(AudioTest, AScheduledSoundStartsOnItsSample) {
    constexpr int kDelay = 4321;
    AudioSource& source = Source("", {500});
    // Moves the audio clock off zero, so that a start time taken as relative would show.
    RunFrames(3);
    source.PlayScheduled(Service<AudioSystem>().time() + static_cast<double>(kDelay) / kMixRate);
    EXPECT_TRUE(source.isPlaying());
    const auto samples = Listen(0.2).samples;
    // A cosine starts at its peak. A sine would start with a zero and make the first sound seem
    // one sample late.
    EXPECT_EQ(std::ranges::find_if(samples, [](float sample) { return sample != 0; }) - samples.begin(), kDelay);

    source.Stop();
    RunFrames(1);
    // Stopped before a frame has run, the scheduled start must be dropped as well, not only a
    // sound already under way.
    source.PlayScheduled(Service<AudioSystem>().time() + 0.002);
    source.Stop();
    EXPECT_EQ(Listen(0.1).Peak(), 0);
}

TEST_F(AudioTest, NothingClicks) {
    AudioSource& source = Source("loop: true, mixer: game-mixer, group: Cockpit", {60});
    const std::function<void()> changes[] = {
        [&] { source.Play(); },
        [&] { RunSeconds(0.6); },
        [&] { source.volume = 0; },
        [&] { source.volume = 1; },
        [&] { source.Play(); },
        [&] { source.mixer->TransitionTo("Not Controlled", 0); },
        [&] { source.mixer->TransitionTo("Controlled", 0); },
        [&] { source.Stop(); },
        [&] { source.loop = false, source.Play(), RunSeconds(0.6); },
        [&] { source.Play(); },
        [&] { Destroy(source.node()); },
    };
    // The order matters, as each change acts on the state the earlier ones left. The seven frames
    // after it let its effect be heard before the next. The 0.6 s runs outlast the 0.5 s clip, so
    // one crosses the loop's join and the other the clip's end.
    for (const auto& change : changes) {
        change();
        RunFrames(7);
    }
    // Without this, silence would pass the check on the steepest step.
    EXPECT_GT(HeardSoFar().Peak(), 0.9F * kAmplitude);
    EXPECT_LT(HeardSoFar().SteepestStep(), Slope(60));
    EXPECT_LT(Listen(0.1).Peak(), 0.01);
}

TEST_F(AudioTest, OneShotsOverlapAndPlayDoesNot) {
    AudioSource& source = Source("volume: 0.5", {500});
    // The second Play starts the clip again instead of adding a voice; two voices in step would
    // give 500 Hz at twice the expected level.
    source.Play();
    source.Play();
    source.PlayOneShot(MakeTones({800}, 1));
    source.PlayOneShot(MakeTones({1200}, 1));
    const Heard heard = Listen(0.4);
    for (const float hertz : {500.0F, 800.0F, 1200.0F}) {
        EXPECT_NEAR(heard.Tone(hertz), kAmplitude / 2, 0.005) << hertz;
    }
    // At 0.7 s the 0.5 s clip is over, and only the one-shots of 1 s are left to keep isPlaying
    // true.
    RunSeconds(0.3);
    EXPECT_TRUE(source.isPlaying());
    source.node().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, TheLimiterTurnsALoudSumDownWithoutDistortingIt) {
    Source("volume: 10, loop: true", {500}).Play();
    RunSeconds(0.1);
    const Heard heard = Listen(0.2);
    // The peak is taken from the very start, so it includes the moment before the limiter has
    // settled. The sum it has to hold down is 10 * 0.4 = 4.
    EXPECT_LT(HeardSoFar().Peak(), 0.96);
    EXPECT_GT(heard.Tone(500), 0.9);
    // 1500 Hz is the third harmonic of 500, which plain clipping would bring out strongly.
    EXPECT_LT(heard.Tone(1500), 0.005);
}

TEST_F(AudioTest, ASpatialSourceFadesWithDistanceAndComesFromItsSide) {
    Place("[{name: Ears, position: [0, 500, 0], rotation: [0, 90, 0], components: [AudioListener]}]");
    AudioSource& source = Source("spatial: true, minDistance: 10, maxDistance: 1000, loop: true", {500});
    source.Play();
    // The listener is turned by 90 degrees, so +x lies ahead of it and -z to its right. At 5 m the
    // source is inside minDistance and at full level; at 40 m it has 10 / 40 = 0.25 of it; past
    // maxDistance it is silent.
    const auto hear = [&](const Vec3& offset, int ear) {
        source.node().SetPosition(Vec3(0, 500, 0) + offset);
        RunSeconds(0.1);
        return Listen(0.1, ear).Tone(500) / kAmplitude;
    };
    EXPECT_NEAR(hear({5, 0, 0}, kLeft), 1, 0.01);
    EXPECT_NEAR(hear({40, 0, 0}, kLeft), 0.25, 0.01);
    EXPECT_GT(hear({0, 0, -40}, kRight), 2 * hear({0, 0, -40}, kLeft));
    EXPECT_EQ(hear({1001, 0, 0}, kLeft), 0);
}

TEST_F(AudioTest, EachExposedFilterRemovesItsBandAndOutlastsSnapshots) {
    AudioSource& source = Source("loop: true, mixer: game-mixer, group: Jet", {100, 6000});
    source.Play();
    const auto hear = [&](float lowpass, float highpass) {
        source.mixer->SetFloat("Filter", lowpass);
        source.mixer->SetFloat("Jet Highpass", highpass);
        // The transition comes after both SetFloat calls, to show that a snapshot does not take
        // back an exposed value.
        source.mixer->TransitionTo("Active", 0);
        RunSeconds(0.3);
        const Heard heard = Listen(0.2);
        return std::array{heard.Tone(100) / kAmplitude, heard.Tone(6000) / kAmplitude};
    };
    const auto passed = testing::FloatNear(1, 0.04F);
    const auto removed = testing::Lt(0.02F);
    EXPECT_THAT(hear(600, 0), ElementsAre(passed, removed));
    EXPECT_THAT(hear(22000, 1000), ElementsAre(removed, passed));
    EXPECT_THAT(hear(22000, 0), ElementsAre(passed, passed));
}

TEST_F(AudioTest, ASnapshotIsReachedOverItsTimeAndCanBeLeftHalfWay) {
    AddContent("assets/desk.yaml", R"(
type: AudioMixer
groups: [{name: Master}, {name: Band, parent: Master}]
snapshots: {Loud: {}, Quiet: {Master: {volume: -40}}}
exposed: {Level: {group: Master, parameter: volume}})");
    AudioSource& source = Source("loop: true, mixer: desk, group: Band", {500});
    source.Play();
    source.mixer->TransitionTo("Quiet", 2);
    RunSeconds(1);
    // Levels move in decibels: half way to -40 is -20 dB, a tenth of the amplitude. One frame is
    // heard, as a longer stretch would include the louder start.
    EXPECT_NEAR(Listen(kFrame).Peak(), kAmplitude / 10, 0.003);
    source.mixer->TransitionTo("Loud", 1);
    RunSeconds(0.5);
    // The new transition sets out from about -20 dB, where the last one was left, so half of its
    // second later the level is -10.
    EXPECT_NEAR(source.mixer->GetFloat("Level"), -10, 0.2);
    RunSeconds(0.6);
    EXPECT_NEAR(Listen(0.1).Tone(500), kAmplitude, 0.005);
    EXPECT_THAT(source.mixer->FindGroups("Master/B"), ElementsAre("Band"));
    EXPECT_THROW(source.mixer->TransitionTo("Deafening", 0), Error);
}

TEST_F(AudioTest, TheGameSeesTheSameWithNobodyListening) {
    AudioSource& source = Source("pitch: 0.77", {500});
    const auto play = [&] {
        source.PlayScheduled(Service<AudioSystem>().time() + 0.1234);
        int frames = 0;
        for (; source.isPlaying(); ++frames) {
            RunFrames(1);
        }
        return frames;
    };
    const int heard = play();
    Service<AudioSystem>().SetOutput(nullptr);
    EXPECT_EQ(play(), heard);
    // The wait of 0.1234 s and the clip's 0.5 / 0.77 = 0.649 s make 0.773 s, which ends within the
    // 47th frame.
    EXPECT_EQ(heard, 47);
    EXPECT_NEAR(Service<AudioSystem>().time(), 2 * 47 * kFrame, 1e-4);
}

TEST_F(AudioTest, ContentThatNamesAMissingGroupIsRefused) {
    AddContent("templates/lost.yaml", "components: [AudioSource: {mixer: game-mixer, group: Choir}]");
    AddContent("assets/knot.yaml", "{type: AudioMixer, groups: [{name: A, parent: B}, {name: B, parent: A}]}");
    EXPECT_THAT([] { Load<Node>("lost"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Choir")));
    // A group may only name a parent listed before it, which rules out a ring such as this one.
    EXPECT_THAT([] { Load<AudioMixer>("knot"); }, testing::ThrowsMessage<ContentError>(HasSubstr("after its parent")));
}

TEST_F(AudioTest, TheGamesLoopsJoinWithoutAClick) {
    for (const char* name : {"jet-compressor", "jet-nozzle", "radar-locked", "pilot-strain", "music-menu"}) {
        const Pcm& pcm = Load<AudioClip>(name)->pcm();
        Heard end;
        // Samples of the channels are interleaved, so this picks the first channel. A clip named
        // above needs at least 500 frames for the start not to wrap below zero.
        for (std::size_t frame = pcm.frames() - 500; frame < pcm.frames(); ++frame) {
            end.samples.push_back(pcm.samples[frame * static_cast<std::size_t>(pcm.channels)]);
        }
        EXPECT_LE(std::abs(pcm.samples.front() - end.samples.back()), end.SteepestStep() * 1.1F + 40) << name;
    }
}

}  // namespace
}  // namespace engine
