/*
 * Turns score events into sounds. A shared template checks the type and the owner of each score,
 * and three small classes fix the type that it answers to.
 */
#pragma once

#include "match/results/live_score.h"
#include "presentation/audio/play_audio.h"

namespace VorunGames::Audio {

/// Has the player above it sound once for each score of one type.
template <Results::ScoreType kType>
class ScoreAudioController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScoreAudioController>& type) {
        type.Method("OnScore", &ScoreAudioController::OnScore);
    }

    void OnScore(int owner, Results::ScoreType type, float /*value*/) {
        if (type == kType && m_filter.Passes(owner)) {
            // Looked up anew for every score, so this component holds no reference to the player.
            FindInParents<IPlayAudio>()->Play(true);
        }
    }

private:
    Results::OwnerFilter m_filter;
};

// These are classes and not aliases, so each is a type of its own for the catalog, with OnScore
// inherited.
class TargetHitAudioController final : public ScoreAudioController<Results::ScoreType::hit> {};
class TargetDestructionAudioController final : public ScoreAudioController<Results::ScoreType::destroy> {};
class TargetDestructionAssistAudioController final : public ScoreAudioController<Results::ScoreType::assist> {};

}  // namespace VorunGames::Audio
