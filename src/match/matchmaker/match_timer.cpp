/*
 * Runs the match countdown as a step and presents it on screen. MatchTimer alone starts and
 * advances the timer; the label and the panel switcher merely listen for its start and completion.
 * They subscribe on creation, so the step has to start after that for them to notice.
 */
#include "match/matchmaker/match_timer.h"

#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::Matchmaker {

using engine::Bind;
using ExecutionSequenceManagement::AnimationExecutionAgent;

void MatchTimer::Describe(engine::TypeBuilder<MatchTimer>& type) {
    type.Field("time", &MatchTimer::time);
}

engine::Routine MatchTimer::Process() {
    timer.Start(time);
    while (timer.IsRunning()) {
        // The yield follows the update, so the step still waits one frame after the timer has run
        // out.
        timer.Update();
        co_yield engine::NextFrame();
    }
}

void MatchTimeLabelController::Describe(engine::TypeBuilder<MatchTimeLabelController>& type) {
    type.Field("matchTimer", &MatchTimeLabelController::matchTimer)
        .Field("updateTime", &MatchTimeLabelController::updateTime);
}

void MatchTimeLabelController::OnCreated() {
    m_invoker.onInvoke.AddListener(Bind(this, &MatchTimeLabelController::OnTick));
    matchTimer->timer.onStart.AddListener(Bind(this, &MatchTimeLabelController::OnTimerStart));
    matchTimer->timer.onComplete.AddListener(Bind(this, &MatchTimeLabelController::OnTimerComplete));
}

void MatchTimeLabelController::OnTimerStart() {
    // OnTimerComplete disables this component, and the invoker advances only in its OnLateFrame,
    // so each start has to enable it again.
    SetEnabled(true);
    m_invoker.Start(updateTime);
}

void MatchTimeLabelController::OnTick() {
    Find<engine::Text>()->SetText(engine::FormatClock(matchTimer->timer.Remaining()));
}

void MatchTimeLabelSwitcher::Describe(engine::TypeBuilder<MatchTimeLabelSwitcher>& type) {
    type.Field("matchTimer", &MatchTimeLabelSwitcher::matchTimer);
}

void MatchTimeLabelSwitcher::OnCreated() {
    AnimationExecutionAgent& panel = *Find<AnimationExecutionAgent>();
    // The agent's own methods are bound, so the signals reach the panel without a handler here.
    matchTimer->timer.onStart.AddListener(Bind(&panel, &AnimationExecutionAgent::SwitchOn));
    matchTimer->timer.onComplete.AddListener(Bind(&panel, &AnimationExecutionAgent::SwitchOff));
}

}  // namespace VorunGames::Matchmaker
