/*
 * Renders one voice of a layer into a new wave. RenderVoice sets the size, Generate fills it from
 * an oscillator, noise, crackle or speech, and ApplyEffects follows. A held note then gets its
 * envelope; a drone has none, and is tuned to close on itself instead.
 */
#include "assetgen/sounds/voice.h"

#include <map>
#include <numeric>

#include "assetgen/sounds/effects.h"
#include "engine/core/math.h"

namespace assetgen::sounds {
namespace {

using engine::Read;
using engine::Value;

/// One cycle of an oscillator. `step` is how far the phase moves from one sample to the next.
using Shape = float (*)(float phase, float step);

/// Rounds off a jump at phase 0, which would otherwise fold back as overtones that are out of tune.
float Smoothing(float phase, float step) {
    // The correction runs from -1 at the jump to 0 one step later, and from 0 up to 1 in the step
    // before it, so a saw passes through the middle instead of leaping. With a step of 0.1, the
    // saw at phase 0.02 is -0.32 instead of -0.96. The step must stay below 0.5, or the two ranges
    // would overlap.
    if (phase < step) {
        const float t = phase / step;
        return t * (2 - t) - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * (2 + t) + 1;
    }
    return 0;
}

float Sine(float phase, float /*step*/) {
    return std::sin(2 * engine::kPi * phase);
}

float Triangle(float phase, float /*step*/) {
    return 1 - 4 * std::abs(engine::Repeat(phase + 0.25F, 1) - 0.5F);
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - Smoothing(phase, step);
}

float Square(float phase, float step) {
    // Two saws half a cycle apart cancel each other's slope, which leaves -1 for the first half
    // and 1 for the second, with both jumps already smoothed.
    return Saw(phase, step) - Saw(engine::Repeat(phase + 0.5F, 1), step);
}

struct Partial {
    float ratio = 1;
    float gain = 1;
    // Seconds until the gain has fallen to 1/e; infinity holds it steady.
    float decay = INFINITY;
    double phase = 0;
};

/// The layer's `partials`, each [ratio, gain] or [ratio, gain, decay], or the three voices of its `unison`.
std::vector<Partial> ReadPartials(const Value& layer, Take& take) {
    std::vector<Partial> partials;
    if (const Value* list = layer.Find("partials")) {
        for (const Value& partial : list->items()) {
            const auto& numbers = partial.items();
            if (numbers.size() < 2) {
                partial.Fail("expected [ratio, gain] or [ratio, gain, decay]");
            }
            partials.push_back(
                {numbers[0].AsFloat(), numbers[1].AsFloat(), numbers.size() > 2 ? numbers[2].AsFloat() : INFINITY});
        }
    } else if (const Value* cents = layer.Find("unison")) {
        // The uneven sides keep the outer voices from beating against the middle one at the same
        // speed. For 10 cents the ratios are about 0.9942, 1 and 1.0049, each starting at a random
        // phase.
        for (const float side : {-1.0F, 0.0F, 0.85F}) {
            partials.push_back({std::exp2(side * cents->AsFloat() / 1200), 0.5F, INFINITY, take.Noise() + 1.0});
        }
    } else {
        partials.emplace_back();
    }
    return partials;
}

void Oscillate(Wave& wave, Shape shape, const Value& layer, float note, Take& take) {
    const Value* pitch = layer.Find("pitch");
    const Track track(pitch != nullptr ? *pitch : Value::Number(1));
    Samples steps(wave.samples.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // In cycles per sample: 440 Hz at a rate of 32000 moves by 0.01375.
        steps[i] = note * take.tune * track.Exponential(take.Seconds(i)) / take.rate;
    }
    // The total over the whole wave also covers a gliding pitch. In a loop of 100.3 cycles, a
    // partial at ratio 2 would make 200.6, so its ratio is stretched until it makes 201.
    const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
    for (Partial partial : ReadPartials(layer, take)) {
        // A drone must end on a whole cycle.
        const double ratio = wave.loops ? std::round(cycles * partial.ratio) / cycles : partial.ratio;
        const float fall = std::exp(-1 / (partial.decay * take.rate));
        for (std::size_t i = 0; i < steps.size() && partial.gain > 1e-5F; ++i) {
            const double step = steps[i] * ratio;
            partial.phase -= std::floor(partial.phase);
            // From half a cycle per sample upwards a tone would fold back as a false pitch, so it
            // is left out. Phase and gain still advance, and a falling pitch comes in where it
            // should be.
            if (step < 0.5) {
                wave.samples[i] += partial.gain * shape(static_cast<float>(partial.phase), static_cast<float>(step));
            }
            partial.phase += step;
            partial.gain *= fall;
        }
    }
}

/// Sums white noise that has leaked away at several speeds, each {memory, gain}, to tilt it towards the bass.
void Tilt(Wave& wave, const std::vector<std::pair<float, float>>& poles) {
    Samples sums(poles.size());
    wave.Transform([&](std::size_t, float white) {
        float total = 0;
        for (std::size_t i = 0; i < poles.size(); ++i) {
            // A memory of 0 passes the white noise on as it is, while at 0.99 a sample still
            // counts for 37 percent after 100 more.
            total += sums[i] = sums[i] * poles[i].first + white * poles[i].second;
        }
        return total;
    });
}

void Generate(Wave& wave, const Value& layer, float note, Take& take) {
    static const std::map<std::string, Shape> shapes{
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}};
    static const std::map<std::string, std::vector<std::pair<float, float>>> noises{
        {"white", {{0, 1}}},
        {"pink", {{0.99765F, 0.033F}, {0.963F, 0.099F}, {0.57F, 0.351F}, {0, 0.062F}}},
        {"brown", {{0.99F, 0.14F}}}};

    const std::string& kind = layer["wave"].AsText();
    if (shapes.contains(kind)) {
        Oscillate(wave, shapes.at(kind), layer, note, take);
    } else if (noises.contains(kind)) {
        std::ranges::generate(wave.samples, [&] { return take.Noise(); });
        Tilt(wave, noises.at(kind));
    } else if (kind == "crackle") {
        const Track perSecond(layer["pitch"]);
        wave.Transform([&](std::size_t i, float) {
            // The size of the noise is spread evenly over 0..1, so 20 pops a second at a rate of
            // 32000 give each sample a chance of 1 in 1600. A second draw sets the height.
            const bool pops = std::abs(take.Noise()) * take.rate < perSecond.Exponential(take.Seconds(i));
            return pops ? take.Noise() * 8 : 0;
        });
    } else if (kind == "speech") {
        std::copy_n(take.speech.begin(), std::min(take.speech.size(), wave.samples.size()), wave.samples.begin());
    } else {
        layer["wave"].Fail("there is no wave '{}'", kind);
    }
}

void Envelop(Wave& wave, const Value& layer, float release, const Take& take) {
    const float attack = Read<float>(layer, "attack", 0.002F);
    const float fall = std::exp(-1 / (Read<float>(layer, "decay", INFINITY) * take.rate));
    const float end = take.Seconds(wave.samples.size());
    // This state is meant for a single pass. RenderVoice calls here only for held notes, which do
    // not loop; a loop's unheard pass would use up the decay.
    float decayed = 1;
    wave.Transform([&](std::size_t i, float sample) {
        const float time = take.Seconds(i);
        const float left = engine::InverseLerp(end, end - release, time);
        decayed = std::max(decayed * fall, 1e-6F);
        // Squaring eases the release into silence: halfway through, a quarter of the level is
        // left. The test on time also avoids dividing by an attack of zero.
        return sample * decayed * left * left * (time < attack ? time / attack : 1);
    });
}

}  // namespace

Wave RenderVoice(const Value& layer, float note, std::optional<float> hold, Take& take) {
    // At least a millisecond, so the release has a width to divide by.
    const float release = std::max(Read<float>(layer, "release", 0.01F), 0.001F);
    Wave wave{Samples(hold ? take.Count(*hold + release) : take.length), !hold};
    Generate(wave, layer, note, take);
    // Effects come before the envelope, so the tail of an echo or reverb is shaped by it and ends
    // with the release.
    ApplyEffects(wave, layer, take);
    if (hold) {
        Envelop(wave, layer, release, take);
    }
    return wave;
}

}  // namespace assetgen::sounds
