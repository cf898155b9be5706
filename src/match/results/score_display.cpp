/*
 * Animates the live score: a label that counts towards a new total, and a pop-up that hides itself
 * when its clip ends. Each new call stops the routine of the one before, so that two of them never
 * compete for the same label or node.
 */
#include "match/results/score_display.h"

#include "engine/animation/clip_player.h"
#include "engine/core/format.h"
#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::Results {
namespace {

/// Of a number with group separators; 0 for any other text.
double ReadNumber(std::string text) {
    // "1,250" is read as 1250, which undoes the grouping that Count writes.
    std::erase(text, ',');
    return engine::ParseWhole<double>(text).value_or(0);
}

}  // namespace

void CountingLabel::Describe(engine::TypeBuilder<CountingLabel>& type) {
    type.Field("valueChanging", &CountingLabel::valueChanging).Field("text", &CountingLabel::text);
}

void CountingLabel::CountTo(float target) {
    Find<engine::ClipPlayer>()->Play();
    StopAllRoutines();
    StartRoutine(Count(target));
}

engine::Routine CountingLabel::Count(float target) {
    // A count that is cut short at 120 goes on from 120 towards the new target, without a jump.
    const double from = ReadNumber(text->text());
    const float start = engine::Clock::Now();
    const float end = start + valueChanging.duration();
    while (engine::Clock::Now() < end) {
        // The clamp keeps a curve that overshoots from showing numbers beyond either end. From 100
        // to 200, a progress of 0.25 shows 125.
        const float progress = std::clamp(valueChanging.Evaluate(engine::Clock::Now() - start), 0.0F, 1.0F);
        text->SetText(engine::FormatNumber(from + (target - from) * progress, "N0"));
        co_yield engine::NextFrame();
    }
    // The loop's last frame comes before the end, so the exact target is written here. With a
    // duration of 0 this is the only write.
    text->SetText(engine::FormatNumber(target, "N0"));
}

void ScorePopup::Describe(engine::TypeBuilder<ScorePopup>& type) {
    type.Field("label", &ScorePopup::label).Field("value", &ScorePopup::value).Field("format", &ScorePopup::format);
}

void ScorePopup::Show(std::string_view term, float points) {
    Find<engine::ClipPlayer>()->Play();
    label->SetTerm(term);
    value->SetText(engine::FormatNumber(points, format));
    // Otherwise the routine of an earlier gain could hide the node while this one is showing.
    StopAllRoutines();
    StartRoutine(HideWhenPlayed());
}

engine::Routine ScorePopup::HideWhenPlayed() {
    const engine::Ref<engine::ClipPlayer> animation = Find<engine::ClipPlayer>();
    co_yield ExecutionSequenceManagement::WhilePlaying(animation);
    node().SetActive(false);
}

}  // namespace VorunGames::Results
