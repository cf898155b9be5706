/*
 * Resolves a clip's tracks and calls against one node up front, so that playing needs no lookups
 * by name. Targets and calls stay index for index with the clip's tracks and calls. Rewind sets
 * the start and the values to fade from, Advance or Scrub moves the time, and both write the
 * fields through Apply; only Advance makes calls.
 */
#include "engine/animation/bound_clip.h"

#include "engine/content/catalog.h"
#include "engine/content/content.h"

namespace engine {
namespace {

Object& FindAnimatedObject(const Track& track, Node& root, std::string_view typeName) {
    const Ref<Node> node = track.path.empty() ? Ref<Node>(root) : root.FindChild(track.path);
    if (!node) {
        track.source.Fail(R"("{}" has no child "{}")", root.name(), track.path);
    }
    if (typeName.empty()) {
        return *node;
    }
    const Ref<Component> component = node->FindExact(Service<Content>().catalog().Get(typeName, track.source));
    if (!component) {
        track.source.Fail("\"{}\" has no {}", node->name(), typeName);
    }
    return *component;
}

// A track with a negative channel keys the whole field, otherwise just one channel. For a field of
// 3 channels, a whole track may have keys of width 1 or 3, channel 2 needs width 1, and channel 3
// fails.
const FieldInfo& FindAnimatedField(const Track& track, const TypeInfo& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    if (field == nullptr || field->channelCount() == 0) {
        track.source.Fail("{} has no field \"{}\" that a clip can key", type.ShortName(), name);
    }
    const int width = track.channel < 0 ? field->channelCount() : 1;
    if (track.channel >= field->channelCount() || (track.width != 1 && track.width != width)) {
        track.source.Fail("these keys do not fit {}.{}", type.ShortName(), name);
    }
    return *field;
}

}  // namespace

BoundClip::BoundClip(const Ref<AnimationClip>& clip, Node& root) : m_clip(clip) {
    if (!clip) {
        return;
    }
    for (const Track& track : clip->tracks) {
        const std::string_view member = track.member;
        // The last dot parts type from field, so a type name may itself contain dots. Without a
        // dot the type is empty and the field is looked up on the node itself.
        const std::size_t dot = member.rfind('.');
        const bool ofNode = dot == std::string_view::npos;
        Object& object = FindAnimatedObject(track, root, member.substr(0, ofNode ? 0 : dot));
        m_targets.push_back({object, &FindAnimatedField(track, *object.type(), member.substr(ofNode ? 0 : dot + 1))});
    }
    for (const TimedCall& call : clip->calls) {
        m_calls.push_back(Resolver(root, root).ReadBinding(call.binding, {}));
    }
}

void BoundClip::Rewind(float fade) {
    m_time = 0;
    m_elapsed = 0;
    m_fade = fade;
    m_begun = false;
    for (Target& target : m_targets) {
        // fading() already reads the new times set above, so the present values are fetched only
        // when there is a fade to use them.
        if (fading() && target.object) {
            target.fadeFrom = target.field->GetChannels(target.object.get());
        }
    }
}

void BoundClip::Advance(float seconds) {
    // RunCalls leaves out its lower bound. Starting the first step at minus infinity lets a call
    // at time 0 run, and later steps do not repeat one they ended on.
    const float from = std::exchange(m_begun, true) ? m_time : -INFINITY;
    m_elapsed += seconds;
    if (!m_clip) {
        return;
    }
    const float to = m_time + seconds;
    // With a length of 2, a step of 1 from 1.5 reaches 2.5 and wraps to 0.5: calls after 1.5 run
    // first, then those up to 0.5.
    const bool wraps = m_clip->loop && to >= m_clip->length;
    const float time = wraps ? std::fmod(to, m_clip->length) : to;
    // The time is stored and the fields are written before any call runs, so a call finds the new
    // pose, and its own Rewind is not overwritten.
    m_time = time;
    Apply();
    RunCalls(from, to);
    if (wraps) {
        RunCalls(-INFINITY, time);
    }
}

void BoundClip::Scrub(float fraction, float seconds) {
    m_elapsed += seconds;
    m_time = m_clip ? Clamp01(fraction) * m_clip->length : 0;
    Apply();
}

void BoundClip::Apply() const {
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const Target& target = m_targets[i];
        Object* object = target.object.get();
        if (object == nullptr) {
            continue;
        }
        const Track& track = m_clip->tracks[i];
        Vec4 value = track.Evaluate(m_time);
        if (fading()) {
            value = Lerp(target.fadeFrom, value, m_elapsed / m_fade);
        }
        if (track.channel >= 0) {
            const float keyed = value[track.channel];
            // The other channels are read back from the object, so that tracks for single channels
            // of one field do not undo each other.
            value = target.field->GetChannels(object);
            value[track.channel] = keyed;
        }
        target.field->SetChannels(object, value);
    }
}

bool BoundClip::finished() const {
    // A fade longer than the clip holds off the end: with a length of 0.2 and a fade of 0.5 it
    // comes at 0.5. Requiring m_begun gives even a clip of no length one Advance.
    return m_begun && !fading() && (!m_clip || (!m_clip->loop && m_time >= m_clip->length));
}

void BoundClip::RunCalls(float from, float to) const {
    for (std::size_t i = 0; i < m_calls.size(); ++i) {
        if (const float time = m_clip->calls[i].time; time > from && time <= to) {
            m_calls[i].Run();
        }
    }
}

}  // namespace engine
