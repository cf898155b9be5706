/*
 * Writes a WAV file for every variant of every sound in a description. GenerateSounds resolves
 * each sound against the patches, and WriteVariant sets up the Take that the later stages share.
 * Speech is made first, because it adds to the length; then Arrange fills the bus, and Master sets
 * its loudness, fade and sample order.
 */
#include "assetgen/generators.h"
#include "assetgen/sounds/arranger.h"
#include "assetgen/sounds/speech.h"
#include "engine/audio/filter.h"
#include "engine/audio/wav.h"

namespace assetgen {
namespace {

using engine::Read;
using engine::Value;
using namespace sounds;

/// Rumble below hearing would only use up headroom.
void RemoveRumble(Wave& wave, const Take& take) {
    engine::Filter filter;
    filter.Tune(28, take.rate);
    wave.Transform([&](std::size_t, float sample) { return filter.Process(sample).high; });
}

/// The root mean square of the loudest fifth of a second.
float Loudness(const Wave& wave, const Take& take) {
    const std::size_t window = std::min(take.Count(0.2F), wave.samples.size());
    const auto power = [&](std::size_t i) { return static_cast<double>(wave.samples[i]) * wave.samples[i]; };
    double sum = 0;
    // The floor keeps silence from giving Master a loudness of zero to divide by.
    double loudest = 1e-12;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // A sliding sum: with a window of 3, index 5 comes in as index 2 drops out. Doubles keep
        // the rounding errors of all this adding and subtracting small.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

/// Bends the highest peaks over, so that none reaches full scale.
float Cushion(float sample) {
    constexpr float kKnee = 0.6F;
    constexpr float kRoom = 0.3F;
    const float excess = std::abs(sample) - kKnee;
    // The curve leaves the knee at slope 1, so there is no corner, and levels off at 0.6 + 0.3 =
    // 0.9. A sample of 1.2 becomes about 0.89.
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

engine::Pcm Master(Bus bus, const Value& sound, const Take& take) {
    float loudness = 0;
    for (Wave& wave : bus) {
        RemoveRumble(wave, take);
        loudness = std::max(loudness, Loudness(wave, take));
    }
    // One gain from the louder channel keeps the balance between the two. A target of -20 dB is
    // 0.1, so a measured 0.05 is doubled.
    const float gain = engine::DecibelsToGain(sound["loudness"].AsFloat()) / loudness;
    const float fade = Read<float>(sound, "fade", take.Seconds(take.length) / 5);
    Samples interleaved;
    for (std::size_t i = 0; i < take.length; ++i) {
        // Measured back from the last sample, which fades to zero. A loop keeps its level, or its
        // seam would be heard.
        const float level = take.loops ? 1 : engine::InverseLerp(0, fade, take.Seconds(take.length - 1 - i));
        for (const Wave& wave : bus) {
            interleaved.push_back(Cushion(wave.samples[i] * gain) * level);
        }
    }
    engine::Pcm pcm{static_cast<int>(take.rate), take.channels};
    pcm.Append(interleaved);
    return pcm;
}

/// A sound with several lines, or several variants, is written once for each.
std::size_t VariantCount(const Value& sound) {
    const Value* lines = sound.Find("lines");
    // Lines take precedence over `variants`, and an empty list of lines writes no file.
    return lines != nullptr ? lines->items().size() : static_cast<std::size_t>(Read<float>(sound, "variants", 1));
}

void WriteVariant(const Value& sound, const Value& patches, std::size_t variant, const std::filesystem::path& file) {
    constexpr float kDetunePerVariant = 0.09F;
    const std::string name = file.stem().string();
    // Seeded from the file name, so a sound gets the same random numbers in each run, and its
    // variants differ from one another.
    std::seed_seq seed(name.begin(), name.end());
    Take take{.rate = Read<float>(sound, "rate", 32000),
              .beat = 60 / Read<float>(sound, "tempo", 60),
              .loops = Read(sound, "loop", false),
              .channels = Read(sound, "stereo", false) ? 2 : 1,
              .chance = std::mt19937(seed)};
    if (const Value* lines = sound.Find("lines")) {
        const auto& voices = sound["voices"].items();
        if (voices.empty()) {
            sound["voices"].Fail("expected a voice");
        }
        // The output path doubles as the scratch file, which Speak removes before the finished
        // sound is written there. With more lines than voices, the voices take turns.
        take.speech = Speak(lines->items()[variant], voices[variant % voices.size()], take.rate, file);
    } else {
        // Spreads the variants evenly around a tune of 1: three of them get 0.91, 1 and 1.09, and
        // a single one stays at 1.
        take.tune += kDetunePerVariant * (static_cast<float>(2 * variant + 1) - Read<float>(sound, "variants", 1)) / 2;
    }
    // The length counts beats after the end of any speech, which leaves room for echoes to ring
    // out.
    take.length = take.speech.size() + take.Count(sound["length"].AsFloat() * take.beat);
    if (take.length == 0) {
        sound["length"].Fail("a sound needs a length");
    }
    engine::WriteWav(file, Master(Arrange(sound, patches, take), sound, take));
}

}  // namespace

void GenerateSounds(const Value& description, const std::filesystem::path& folder) {
    description.AllowKeys({"patches", "sounds"});
    const Value patches = description.Find("patches") != nullptr ? description["patches"] : Value::Map();
    for (const auto& [name, written] : description["sounds"].entries()) {
        const Value sound = Resolve(written, patches);
        sound.AllowKeys({"use", "length", "tempo", "rate", "loop", "stereo", "loudness", "fade", "variants", "lines",
                         "voices", "layers", "effects"});
        const std::size_t count = VariantCount(sound);
        for (std::size_t variant = 0; variant < count; ++variant) {
            const std::string suffix = count > 1 ? fmt::format("-{}", variant + 1) : "";
            WriteVariant(sound, patches, variant, folder / (name + suffix + ".wav"));
        }
    }
}

}  // namespace assetgen
