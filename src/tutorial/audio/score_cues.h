/*
 * Plays a sound when the score processor reports a gain of a chosen type. Each final class passes
 * its ScoreType to the ScoreCue constructor; the shared OnScore filters the reports and calls the
 * virtual Play, which a class may replace.
 */
#pragma once

#include "presentation/audio/play_random_audio.h"
#include "tutorial/score/player_score_realtime_processor.h"

/// Confirms each gain of one type with the sound beside it.
class ScoreCue : public engine::Component {
public:
    using ScoreType = PlayerScoreRealtimeProcessor::ScoreType;

    engine::Ref<PlayerScoreRealtimeProcessor> score;

    static void Describe(engine::TypeBuilder<ScoreCue>& type) { type.Field("score", &ScoreCue::score); }

protected:
    explicit ScoreCue(ScoreType type) : m_type(type) {}

private:
    void OnStarted() override { score->onScore.AddListener(engine::Bind(this, &ScoreCue::OnScore)); }

    // The points are ignored, so a small gain sounds the same as a large one.
    void OnScore(ScoreType type, float /*points*/) {
        if (type == m_type) {
            Play();
        }
    }

    // The default looks up the node's audio source at each call; the destroy and assist cues use
    // it as it is.
    virtual void Play() { Find<engine::AudioSource>()->Play(); }

    ScoreType m_type;
};

class TargetHitAudio final : public ScoreCue {
public:
    TargetHitAudio() : ScoreCue(ScoreType::hit) {}

private:
    // Goes to a PlayRandomAudio found from this component instead of straight to an audio source.
    void Play() override { Find<VorunGames::Audio::PlayRandomAudio>()->Play(false); }
};

class TargetDestroyedAudio final : public ScoreCue {
public:
    TargetDestroyedAudio() : ScoreCue(ScoreType::destroy) {}
};

class TargetAssistAudio final : public ScoreCue {
public:
    TargetAssistAudio() : ScoreCue(ScoreType::assist) {}
};
