/*
 * Mixes the layers of a sound into one wave per channel. `Arrange` resolves each layer against the
 * patches, then either plays it or, if it has `layers` itself, arranges it on a bus of its own and
 * adds that in. A played layer is rendered once, or anew for each note, and placed with its own
 * pan and loudness. Effects come last, over the whole mix of a group.
 */
#include "assetgen/sounds/arranger.h"

#include "assetgen/sounds/effects.h"
#include "assetgen/sounds/score.h"
#include "assetgen/sounds/voice.h"
#include "engine/core/math.h"

namespace assetgen::sounds {
namespace {

using engine::Read;
using engine::Value;

/// What runs past the end of a loop comes round to its beginning.
void Add(Wave& to, const Samples& samples, std::size_t start, float gain) {
    const std::size_t length = to.samples.size();
    // In a loop of 1000 samples, sample 200 of a voice that starts at 900 lands at 100. Without a
    // loop the tail is dropped.
    for (std::size_t i = 0; i < samples.size() && (to.loops || start + i < length); ++i) {
        to.samples[start + i < length ? start + i : (start + i) % length] += samples[i] * gain;
    }
}

/// Each note lands at a place of its own within the layer's `width`, and a little softer or louder by its `feel`.
void Place(Bus& bus, const Wave& voice, const Value& layer, float start, float gain, Take& take) {
    const float pan = Read<float>(layer, "width", 0) * take.Noise();
    gain *= Read<float>(layer, "gain", 1) * (1 + Read<float>(layer, "feel", 0) * take.Noise());
    for (Wave& wave : bus) {
        const float side = bus.size() == 1 ? 0 : (wave.channel == 0 ? -pan : pan);
        // With two channels the squares of the gains add up to 2 wherever the note lies, so
        // panning keeps its power: 0.5 gives 0.71 on the left and 1.22 on the right.
        Add(wave, voice.samples, take.Count(start), gain * std::sqrt(1 + engine::Clamp(side, -1, 1)));
    }
}

void PlayNotes(Bus& bus, const Value& layer, float start, Take& take) {
    const Score score = ParseScore(layer["notes"]);
    const float step = layer["step"].AsFloat() * take.beat;
    const int times = Read(layer, "times", 1);
    for (int time = 0; time < times; ++time) {
        for (const Note& note : score.notes) {
            const float hold = Read<float>(layer, "hold", step * static_cast<float>(note.steps));
            // Each repeat begins a whole score later: with 0.25 s steps and a score of 8, the note
            // at step 3 comes 2.75 s after `start` the second time.
            const float at = start + step * static_cast<float>(time * score.steps + note.step);
            Place(bus, RenderVoice(layer, note.hertz, hold, take), layer, at, note.gain, take);
        }
    }
}

void PlayLayer(Bus& bus, const Value& layer, Take& take) {
    layer.AllowKeys({"use", "wave", "pitch", "partials", "unison", "attack", "decay", "hold", "release", "effects",
                     "at", "notes", "step", "times", "gain", "feel", "width"});
    const float length = take.Seconds(take.length);
    const float at = Read<float>(layer, "at", 0) * take.beat;
    // A negative `at` counts back from the end.
    const float start = at < 0 ? length + at : at;
    if (layer.Find("notes") != nullptr) {
        PlayNotes(bus, layer, start, take);
    } else if (take.loops && layer.Find("hold") == nullptr) {
        // No hold is passed here, whereas a sound that plays once holds to the end of the take by
        // default.
        Place(bus, RenderVoice(layer, 1, std::nullopt, take), layer, start, 1, take);
    } else {
        Place(bus, RenderVoice(layer, 1, Read<float>(layer, "hold", length - start), take), layer, start, 1, take);
    }
}

}  // namespace

Value Resolve(const Value& description, const Value& patches) {
    Value resolved = description;
    if (const Value* name = description.Find("use")) {
        const Value* patch = patches.Find(name->AsText());
        if (patch == nullptr) {
            name->Fail("there is no patch '{}'", name->AsText());
        }
        for (const auto& [key, value] : patch->entries()) {
            // The layer's own keys win whole, without merging. `use` is among them, so a patch
            // that names another does not pull that one in.
            if (resolved.Find(key) == nullptr) {
                resolved.Add(key, value);
            }
        }
    }
    return resolved;
}

Bus Arrange(const Value& group, const Value& patches, Take& take) {
    Bus bus;
    for (int channel = 0; channel < take.channels; ++channel) {
        bus.push_back({Samples(take.length), take.loops, channel});
    }
    for (const Value& written : group["layers"].items()) {
        const Value layer = Resolve(written, patches);
        // Tested after `Resolve`, so a patch can turn a layer into a group.
        if (layer.Find("layers") == nullptr) {
            PlayLayer(bus, layer, take);
            continue;
        }
        layer.AllowKeys({"use", "layers", "effects", "gain"});
        // The inner call has already applied the group's effects, so they leave the other layers
        // alone, and `gain` acts after them.
        for (const Wave& wave : Arrange(layer, patches, take)) {
            Add(bus.at(static_cast<std::size_t>(wave.channel)), wave.samples, 0, Read<float>(layer, "gain", 1));
        }
    }
    for (Wave& wave : bus) {
        ApplyEffects(wave, group, take);
    }
    return bus;
}

}  // namespace assetgen::sounds
