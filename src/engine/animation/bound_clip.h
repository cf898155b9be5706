#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

/// A clip with its paths looked up below one node, and how far it has played.
class BoundClip {
public:
    /// Throws a ContentError on a path, type, field or method that is not there. An empty clip does nothing.
    BoundClip(const Ref<AnimationClip>& clip, Node& root);

    /// Goes back to the start. For `fade` seconds the fields are blended from the values that they have now.
    void Rewind(float fade = 0);

    /// Plays on: writes the fields and makes the calls that fall due.
    void Advance(float seconds);

    /// Lets the fade go on, but shows the moment that lies `fraction` of the way through the clip.
    void Scrub(float fraction, float seconds);

    /// Writes the fields as they are at the present time.
    void Apply() const;

    bool finished() const;
    bool fading() const { return m_elapsed < m_fade; }

private:
    struct Target {
        Ref<Object> object;
        const FieldInfo* field = nullptr;
        Vec4 fadeFrom;
    };

    void RunCalls(float from, float to) const;

    Ref<AnimationClip> m_clip;
    std::vector<Target> m_targets;  ///< One for each track.
    std::vector<Binding> m_calls;
    float m_time = 0;
    float m_elapsed = 0;
    float m_fade = 0;
    bool m_begun = false;
};

}  // namespace engine
