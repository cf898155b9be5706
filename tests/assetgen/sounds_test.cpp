/*
 * Generates a sound from a line of YAML, reads the WAV file back as samples and measures their
 * level, tones and steps.
 */
#include "assetgen/generators.h"
#include "engine/audio/wav.h"
#include "support/sound_test.h"

namespace assetgen {
namespace {

Heard Generate(const std::string& sound) {
    const TemporaryFolder folder;
    GenerateSounds(engine::ParseYaml("sounds: {made: {rate: 48000, loudness: -20, " + sound + "}}", "made.yaml"),
                   folder / "");
    Heard heard;
    for (const std::int16_t sample : engine::ReadWav(folder / "made.wav").samples) {
        heard.samples.push_back(sample / engine::kFullScale);
    }
    return heard;
}

TEST(SoundsTest, NotesSoundInTuneAtTheLoudnessAskedFor) {
    const Heard chord = Generate("length: 1, fade: 0.001, layers: [{wave: sine, notes: A4+Eb5 -, step: 0.5}]");
    // A loudness of -20 decibels is 10^(-20/20) = 0.1 of full scale.
    EXPECT_NEAR(chord.Level(), 0.1, 0.005);
    EXPECT_NEAR(chord.Tone(440), 0.1, 0.005);
    EXPECT_NEAR(chord.Tone(622.25F), 0.1, 0.005);
}

TEST(SoundsTest, ALoopJoinsWhateverItsPitchesAndTails) {
    // Neither sound fits the loop: 100.25 cycles do not close in one second, and the second layer
    // starts at 0.9 and holds past the end.
    Heard loop = Generate(R"(length: 1, loop: true, effects: [{reverb: 0.3}, {lowpass: 300}],
        layers: [{wave: sine, pitch: 100.25}, {wave: sine, pitch: 77, at: 0.9, hold: 0.3}])");
    const float steepest = loop.SteepestStep();
    // Turning the samples by 1000 moves the seam inside, where a jump would now count as the
    // steepest step.
    std::ranges::rotate(loop.samples, loop.samples.begin() + 1000);
    EXPECT_LE(loop.SteepestStep(), steepest * 1.05F);
}

TEST(SoundsTest, AMistakeNamesItsFile) {
    for (const std::string layer : {"{wave: kazoo}", "{wave: sine, notes: H4, step: 1}", "{use: nothing}",
                                    "{wave: white, effects: [{wah: 1}]}", "{wave: sine, pitch: {1: 5, 0: 6}}"}) {
        EXPECT_THAT([&] { Generate("length: 1, layers: [" + layer + "]"); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("made.yaml:1")));
    }
}

}  // namespace
}  // namespace assetgen
