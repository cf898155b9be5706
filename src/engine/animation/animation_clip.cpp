/*
 * Reads animation clips from content and evaluates their tracks. ReadPlain splits each target into
 * path, member and channel, then turns its value into keys ordered by time. OnLoaded sorts the
 * calls and settles the length, and Track::Evaluate blends between the keys around a given time.
 */
#include "engine/animation/animation_clip.h"

#include "engine/content/type_builder.h"

namespace engine {
namespace {

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth:
            return glm::smoothstep(0.0F, 1.0F, t);
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::Hold:
            // Stays at the previous key for the whole way; the new value appears when Evaluate
            // reaches the next key's own time.
            return 0;
        case Ease::Linear:
            break;
    }
    return t;
}

/// Splits `Path:Type.field.channel`.
void ReadTarget(std::string_view target, Track& track) {
    // For example, `Body/Wing:Node.position.y` gives the path `Body/Wing`, the member
    // `Node.position` and channel 1. Without a colon the path stays empty.
    if (const std::size_t colon = target.rfind(':'); colon != std::string_view::npos) {
        track.path = target.substr(0, colon);
        target.remove_prefix(colon + 1);
    }
    if (target.size() > 2 && target[target.size() - 2] == '.') {
        if (const std::size_t place = std::string_view("xyzwrgba").find(target.back()); place != std::string::npos) {
            // Both xyzw and rgba map to 0 to 3: g is at place 5, and 5 % 4 is 1, the same as y.
            track.channel = static_cast<int>(place % 4);
            target.remove_suffix(2);
        }
    }
    track.member = target;
}

void AddKey(Track& track, float time, const Value& value, Ease ease) {
    Track::Key key{time, {}, ease};
    int width = 1;
    if (value.isNumber()) {
        // A single number fills all four components, so it can share a track with vector keys.
        key.value = Vec4(value.AsFloat());
    } else if (value.isScalar() && value.AsText().starts_with('#')) {
        key.value = Read<Color>(value).vector();
        width = 4;
    } else if (value.isScalar()) {
        // A flag has no halfway value, so its key holds whatever ease was written.
        key = {time, Vec4(value.AsBool() ? 1 : 0), Ease::Hold};
    } else {
        width = static_cast<int>(value.items().size());
        if (width < 2 || width > 4) {
            value.Fail("expected a flag, a number, a vector or a colour");
        }
        for (int i = 0; i < width; ++i) {
            key.value[i] = value.items()[i].AsFloat();
        }
    }
    // Only two different widths above 1 clash. A number followed by a vector of three is accepted,
    // and the track's width becomes 3.
    if (width > 1 && track.width > 1 && width != track.width) {
        value.Fail("expected {} numbers", track.width);
    }
    // Equal times are allowed and make a jump. Evaluate's binary search relies on this order.
    if (!track.keys.empty() && time < track.keys.back().time) {
        value.Fail("keys must be in order of time");
    }
    track.width = std::max(track.width, width);
    track.keys.push_back(key);
}

void ReadKeys(const Value& value, Track& track) {
    // A list whose first item is a list holds keys; anything else is one constant. So [1, 2, 3] is
    // a vector, while [[0, 1], [2, 5]] is two keys.
    if (!value.isList() || value.items().empty() || !value.items().front().isList()) {
        AddKey(track, 0, value, Ease::Hold);
        return;
    }
    for (const Value& key : value.items()) {
        const std::vector<Value>& items = key.items();
        if (items.size() != 2 && items.size() != 3) {
            key.Fail("expected a key, [time, value] or [time, value, ease]");
        }
        // The cast relies on EnumNames listing the names in the order of the enum.
        const Ease ease = items.size() == 3 ? static_cast<Ease>(ReadChoice(items[2], EnumNames(Ease{}))) : Ease::Linear;
        AddKey(track, items[0].AsFloat(), items[1], ease);
    }
}

}  // namespace

Vec4 Track::Evaluate(float time) const {
    // Finds the first key later than the time, so among keys at the same time the last one wins.
    // There must be at least one key, which ReadKeys provides.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    // The ease belongs to the key being approached. From 0 at time 0 to 10 at time 2 with ease in,
    // time 1 is halfway, eased to 0.25, which gives 2.5. The span is never zero, since the next
    // key is strictly later.
    return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void ReadPlain(const Value& value, std::vector<Track>& out) {
    out.clear();
    for (const auto& [target, keys] : value.entries()) {
        Track& track = out.emplace_back();
        track.source = keys;
        ReadTarget(target, track);
        ReadKeys(keys, track);
    }
}

void ReadPlain(const Value& value, TimedCall& out) {
    if (value.items().size() != 2) {
        value.Fail("expected [time, binding]");
    }
    out = {value.items()[0].AsFloat(), value.items()[1]};
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("name", &AnimationClip::label)  // key: a player's name for the clip, apart from the asset's
        .Field("loop", &AnimationClip::loop)
        .Field("length", &AnimationClip::length)
        .Field("keys", &AnimationClip::tracks)  // key: content lists each field's keys
        .Field("calls", &AnimationClip::calls);
}

void AnimationClip::OnLoaded() {
    // Stable, so calls at the same time keep their written order; the last one then has the latest
    // time, as used below.
    std::ranges::stable_sort(calls, {}, &TimedCall::time);
    for (const Track& track : tracks) {
        // A written length can be extended but not cut: length 1 with a last key at 3 becomes 3,
        // while length 5 stays 5.
        length = std::max(length, track.keys.back().time);
    }
    if (!calls.empty()) {
        length = std::max(length, calls.back().time);
    }
    // A clip of no length has nothing to repeat, so it does not loop.
    loop = loop && length > 0;
}

}  // namespace engine
