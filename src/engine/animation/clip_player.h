#pragma once

#include <optional>

#include "engine/animation/animation_system.h"
#include "engine/animation/bound_clip.h"

namespace engine {

/// Plays one of its clips at a time. Disabling it pauses the clip; deactivating its node stops it.
class ClipPlayer final : public Animated {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    std::vector<Ref<AnimationClip>> clips;  ///< The first is the default.
    bool playOnEnable = false;

    std::vector<std::string> ClipNames() const;

    /// Each plays from the start, and shows the first moment at once. They throw when there is no such clip.
    void Play() { PlayAt(0); }
    void PlayClip(const std::string& clipName);
    void PlayAt(int index);

    /// The fields stay as they are.
    void Stop() { m_playing.reset(); }

    bool isPlaying() const { return m_playing.has_value(); }

    void CheckContent() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Animate(float seconds) override;
    bool isAnimating() const override { return isPlaying(); }

    std::vector<BoundClip> BindClips() const;

    std::vector<BoundClip> m_bound;
    std::optional<std::size_t> m_playing;
};

}  // namespace engine
