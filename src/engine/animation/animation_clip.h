#pragma once

#include "engine/content/value.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace engine {

/// How a value gets from one key to the next.
enum class Ease { Linear, Smooth, In, Out, Hold };

inline auto EnumNames(Ease /*ease*/) {
    return std::array{"linear", "smooth", "in", "out", "hold"};
}

/// The keys of one field, written `Path/To/Node:Type.field.channel: [[time, value], [time, value, ease]]`.
/// The path, the type (for a node's own field) and the channel may be left out; one value alone is a constant.
struct Track {
    struct Key {
        float time = 0;
        Vec4 value;
        Ease ease = Ease::Linear;  ///< Of the way to this key.
    };

    std::string path;
    std::string member;  ///< `Type.field` or `field`.
    int channel = -1;    ///< Every channel when negative.
    int width = 1;       ///< How many numbers a value was written with.
    std::vector<Key> keys;
    Value source;

    Vec4 Evaluate(float time) const;
};

/// A binding that runs when a clip passes its time, written `[time, {on: Node, call: Type.Method}]`.
struct TimedCall {
    float time = 0;
    Value binding;
};

void ReadPlain(const Value& value, std::vector<Track>& out);
void ReadPlain(const Value& value, TimedCall& out);

/// Changes to the described fields of a node and of those below it, over time.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    std::string label;  ///< What a player knows it by, in place of the asset's name.
    bool loop = false;
    float length = 0;  ///< At least the time of the last key or call, once loaded.
    std::vector<Track> tracks;
    std::vector<TimedCall> calls;

    const std::string& clipName() const { return label.empty() ? name() : label; }

    void OnLoaded() override;
};

}  // namespace engine
