/*
 * Changes a wave in place by running it through a layer's list of effects. ApplyEffects picks a
 * function by the first key of each entry; that function checks its keys, reads its settings and
 * hands a per-sample step to Wave::Transform. Filters and delay lines live for one effect on one
 * wave, so only the samples and the take's random generator carry over to the next effect. A
 * looping wave passes through each step twice, and the lines are already filled when the second,
 * kept pass begins.
 */
#include "assetgen/sounds/effects.h"

#include <map>

#include "engine/audio/filter.h"

namespace assetgen::sounds {
namespace {

using engine::Filter;
using engine::Read;
using engine::Value;

/// Gives back what was put in some samples ago.
class DelayLine {
public:
    explicit DelayLine(std::size_t longest) : m_samples(std::max<std::size_t>(longest, 1)) {}

    // The slot that the next Push overwrites, so read it first to get the full delay. It is zero
    // until the line has filled once.
    float Oldest() const { return m_samples[m_next]; }
    float Ago(float count) const {
        const auto whole = static_cast<std::size_t>(count);
        return engine::Lerp(Back(whole), Back(whole + 1), count - static_cast<float>(whole));
    }
    void Push(float sample) {
        m_samples[m_next] = sample;
        m_next = m_next + 1 == m_samples.size() ? 0 : m_next + 1;
    }

private:
    // A count of 1 is the last sample pushed, and counts past the length are held to the oldest.
    // Adding the size first keeps the unsigned sum from wrapping: with 4 slots, m_next 1 and count
    // 2, it reads slot 3.
    float Back(std::size_t count) const {
        return m_samples[(m_next + m_samples.size() - std::min(count, m_samples.size())) % m_samples.size()];
    }

    Samples m_samples;
    std::size_t m_next = 0;
};

template <float Filter::Bands::*Band>
void Pass(Wave& wave, const Value& effect, Take& take) {
    constexpr std::size_t kSamplesPerTuning = 16;
    effect.AllowKeys({"lowpass", "bandpass", "highpass", "q"});
    const Track cutoff(effect.entries().front().value);
    const float resonance = Read<float>(effect, "q", Filter::kFlat);
    Filter filter;
    wave.Transform([&](std::size_t i, float sample) {
        // Tuning every 16th sample saves work, and index 0 is among them, so the filter is tuned
        // before its first sample.
        if (i % kSamplesPerTuning == 0) {
            filter.Tune(cutoff.Exponential(take.Seconds(i)) * take.tune, take.rate, resonance);
        }
        return filter.Process(sample).*Band;
    });
}

void Level(Wave& wave, const Value& effect, Take& take) {
    effect.AllowKeys({"level"});
    const Track level(effect["level"]);
    wave.Transform([&](std::size_t i, float sample) { return sample * level.Linear(take.Seconds(i)); });
}

void Drive(Wave& wave, const Value& effect, Take& /*take*/) {
    effect.AllowKeys({"drive"});
    const float drive = effect["drive"].AsFloat();
    // Quiet samples grow by nearly the whole drive while loud ones flatten out below 1: with a
    // drive of 4, 0.01 becomes 0.04 and 0.5 becomes 0.96.
    wave.Transform([&](std::size_t, float sample) { return std::tanh(sample * drive); });
}

/// Turbulence: the level wanders at random, so many times a second.
void Flutter(Wave& wave, const Value& effect, Take& take) {
    effect.AllowKeys({"flutter", "depth"});
    const float depth = effect["depth"].AsFloat();
    // The extra one leaves at least one level for the modulo below: 2.5 seconds at 8 a second give
    // 21.
    Samples levels(static_cast<std::size_t>(take.Seconds(wave.samples.size()) * effect["flutter"].AsFloat()) + 1);
    std::ranges::generate(levels, [&] { return 1 + depth * take.Noise(); });
    const float levelsPerSample = static_cast<float>(levels.size()) / static_cast<float>(wave.samples.size());
    wave.Transform([&](std::size_t i, float sample) {
        const float place = static_cast<float>(i) * levelsPerSample;
        const auto index = static_cast<std::size_t>(place);
        const float blend = glm::smoothstep(0.0F, 1.0F, glm::fract(place));
        // The last level blends back into the first, so a loop closes without a step.
        return sample * engine::Lerp(levels[index % levels.size()], levels[(index + 1) % levels.size()], blend);
    });
}

/// Adds a copy that lags by one cycle of a moving frequency: the hollow sweep of a jet passing over the ground.
void Comb(Wave& wave, const Value& effect, Take& take) {
    effect.AllowKeys({"comb"});
    const Track frequency(effect["comb"]);
    DelayLine line(take.Count(0.05F));
    wave.Transform([&](std::size_t i, float sample) {
        // Read before the push, so that a lag of 1 means the previous sample. At a rate of 32000,
        // 200 Hz lags by 160 samples; below 20 Hz the lag stays at the line's 0.05 seconds.
        const float copy = line.Ago(take.rate / frequency.Exponential(take.Seconds(i)));
        line.Push(sample);
        return 0.7F * (sample + 0.7F * copy);
    });
}

/// Repeats after so many beats, duller each time. The right channel takes longer, which spreads the repeats out.
void Echo(Wave& wave, const Value& effect, Take& take) {
    effect.AllowKeys({"echo", "feedback", "mix"});
    const float feedback = Read<float>(effect, "feedback", 0.35F);
    const float mix = Read<float>(effect, "mix", 0.3F);
    DelayLine line(take.Count(effect["echo"].AsFloat() * take.beat * (wave.channel == 0 ? 1 : 4.0F / 3)));
    Filter dull;
    dull.Tune(2500, take.rate);
    wave.Transform([&](std::size_t, float sample) {
        // The filter sits inside the feedback path, so each round passes through it again. Apart
        // from its effect, the default settings give repeats of 0.3, 0.105 and 0.037.
        const float repeat = dull.Process(line.Oldest()).low;
        line.Push(sample + repeat * feedback);
        return sample + repeat * mix;
    });
}

/// Smears each reflection into many, without colouring the sound.
float Diffuse(DelayLine& line, float sample) {
    constexpr float kGain = 0.6F;
    const float delayed = line.Oldest();
    // Feeding back and forward with the same gain makes this an all-pass: a single 1 comes out as
    // -0.6, then 0.64 and 0.384 one and two delays later, with its energy unchanged in total.
    const float fed = sample + delayed * kGain;
    line.Push(fed);
    return delayed - fed * kGain;
}

/// A network of delay lines that feed each other, and lose 60 dB in so many seconds.
void Reverb(Wave& wave, const Value& effect, Take& take) {
    struct Path {
        DelayLine line;
        float loss;
        float damped = 0;
    };
    effect.AllowKeys({"reverb", "mix"});
    const float mix = Read<float>(effect, "mix", 0.25F);
    const float room = wave.channel == 0 ? 1 : 1.071F;
    std::vector<DelayLine> diffusers;
    for (const float seconds : {0.0047F, 0.0083F, 0.0127F, 0.0211F}) {
        diffusers.emplace_back(take.Count(seconds * room));
    }
    std::vector<Path> paths;
    for (const float seconds : {0.0371F, 0.0437F, 0.0533F, 0.0619F, 0.0713F, 0.0839F, 0.0971F, 0.1127F}) {
        // Each path loses in proportion to its length, so all fade together. With a reverb of 2
        // seconds, the path of 0.0533 goes round about 37.5 times and loses 1.6 dB each time.
        paths.push_back({DelayLine(take.Count(seconds * room)),
                         engine::DecibelsToGain(-60 * seconds / effect["reverb"].AsFloat())});
    }
    // Two over the number of paths makes the mixing below keep the total energy: a lone 1 returns
    // as 0.75 and seven times -0.25, whose squares add up to 1. Only loss and damping make the
    // tail fade.
    const float share = 2 / static_cast<float>(paths.size());
    wave.Transform([&](std::size_t, float sample) {
        // The tiny offset keeps a silent input from letting the tail sink into denormal floats,
        // which are slow on many processors.
        float input = sample + 1e-12F;
        for (DelayLine& diffuser : diffusers) {
            input = Diffuse(diffuser, input);
        }
        float sum = 0;
        for (Path& path : paths) {
            path.damped = engine::Lerp(path.damped, path.line.Oldest() * path.loss, 0.6F);
            sum += path.damped;
        }
        // Taken with alternating signs, the paths favour no one pitch.
        float wet = 0;
        // A second loop, because each push needs the sum over all paths.
        for (Path& path : paths) {
            path.line.Push(input + path.damped - sum * share);
            wet = path.damped - wet;
        }
        return sample + wet * share * mix;
    });
}

}  // namespace

void ApplyEffects(Wave& wave, const Value& layer, Take& take) {
    static const std::map<std::string, void (*)(Wave&, const Value&, Take&)> effects{
        {"lowpass", Pass<&Filter::Bands::low>},
        {"bandpass", Pass<&Filter::Bands::band>},
        {"highpass", Pass<&Filter::Bands::high>},
        {"level", Level},
        {"drive", Drive},
        {"flutter", Flutter},
        {"comb", Comb},
        {"echo", Echo},
        {"reverb", Reverb}};

    const Value* list = layer.Find("effects");
    if (list == nullptr) {
        return;
    }
    for (const Value& effect : list->items()) {
        // The name must come first: an entry that begins with "q" is refused even if "lowpass"
        // follows.
        if (effect.entries().empty() || !effects.contains(effect.entries().front().key)) {
            effect.Fail("expected the name of an effect");
        }
        effects.at(effect.entries().front().key)(wave, effect, take);
    }
}

}  // namespace assetgen::sounds
