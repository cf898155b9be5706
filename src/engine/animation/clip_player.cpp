/*
 * Plays one clip at a time by its index in the list. PlayAt binds, rewinds and shows the clip,
 * Animate then moves it on in each animation stage, and an empty m_playing means that there is
 * nothing to do.
 */
#include "engine/animation/clip_player.h"

#include "engine/content/type_builder.h"

namespace engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::clips)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Method("Play", &ClipPlayer::Play)
        .Method("PlayClip", &ClipPlayer::PlayClip)
        .Method("Stop", &ClipPlayer::Stop);
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(clips.size());
    for (const Ref<AnimationClip>& clip : clips) {
        names.push_back(clip->clipName());
    }
    return names;
}

void ClipPlayer::PlayClip(const std::string& clipName) {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip->clipName() == clipName; });
    if (found == clips.end()) {
        Fail(R"("{}" has no clip "{}".)", name(), clipName);
    }
    PlayAt(static_cast<int>(found - clips.begin()));
}

void ClipPlayer::PlayAt(int index) {
    if (index < 0 || index >= std::ssize(clips)) {
        Fail("\"{}\" has no clip number {}.", name(), index);
    }
    // Binding waits for the first play and is then kept, index for index with `clips`.
    if (m_bound.empty()) {
        m_bound = BindClips();
    }
    BoundClip& clip = m_bound.at(index);
    m_playing = index;
    Wake();
    clip.Rewind();
    // This shows the first moment without waiting for the stage. Calls at time 0 still wait for
    // the first Advance.
    clip.Apply();
}

void ClipPlayer::CheckContent() {
    // Bound only to let a wrong path, type, field or method throw now; the result is dropped.
    BindClips();
    const std::vector<std::string> names = ClipNames();
    for (const std::string& clipName : names) {
        if (std::ranges::count(names, clipName) > 1) {
            Fail("each clip of a player needs a name of its own");
        }
    }
    if (playOnEnable && clips.empty()) {
        Fail("there is no clip to play on enabling");
    }
}

void ClipPlayer::OnEnabled() {
    // A clip paused by disabling still counts as playing, so it goes on from where it was and is
    // not started over.
    if (playOnEnable && !isPlaying()) {
        Play();
    }
    Wake();
}

void ClipPlayer::OnDisabled() {
    // If the node is still active, only the component was disabled, and m_playing is kept so that
    // the clip can resume.
    if (!node().activeInHierarchy()) {
        Stop();
    }
}

void ClipPlayer::Animate(float seconds) {
    if (m_playing) {
        m_bound[*m_playing].Advance(seconds);
    }
    // The clip's own calls may have stopped it or played another.
    if (m_playing && m_bound[*m_playing].finished()) {
        // The fields keep the clip's last moment, and isAnimating now says no.
        Stop();
    }
}

std::vector<BoundClip> ClipPlayer::BindClips() const {
    std::vector<BoundClip> bound;
    bound.reserve(clips.size());
    for (const Ref<AnimationClip>& clip : clips) {
        bound.emplace_back(clip, node());
    }
    return bound;
}

}  // namespace engine
