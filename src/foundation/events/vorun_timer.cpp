/*
 * Measures a countdown by comparing a time source with the start time plus the duration, so
 * progress and completion wait for the owner's Update. A caller that starts it on its own time
 * source must update it with the same one.
 */
#include "foundation/events/vorun_timer.h"

#include "engine/core/clock.h"

namespace VorunGames::Utils {
namespace {

float TimeFrom(float timeSource) {
    return timeSource == VorunTimer::GAME_TIME ? engine::Clock::Now() : timeSource;
}

}  // namespace

void VorunTimer::Start(float duration, float timeSource) {
    Reset();
    m_running = true;
    m_duration = duration;
    m_startTime = TimeFrom(timeSource);
    onStart.Invoke(duration);
}

void VorunTimer::Update(float timeSource) {
    if (!m_running) {
        return;
    }
    const float time = TimeFrom(timeSource);
    // Tested before the division, so a duration of 0 completes on an Update at the start time.
    // Started at 10 for 4, a time of 11 gives elapsed 1 and progress 0.25.
    if (time >= EndTime()) {
        Complete();
    } else {
        m_elapsed = time - m_startTime;
        m_progress = m_elapsed / m_duration;
    }
}

void VorunTimer::Stop() {
    m_running = false;
    onStop.Invoke(engine::Clock::Now() - m_startTime);
}

void VorunTimer::Complete() {
    // Cleared before the raise, so a listener may call Start and the new countdown keeps running.
    m_running = false;
    m_progress = 1;
    onComplete.Invoke(m_duration);
}

void VorunTimer::Reset() {
    m_running = false;
    m_progress = 0;
    m_duration = 0;
    m_startTime = 0;
    m_elapsed = 0;
}

void VorunTimer::Rewind() {
    Reset();
    m_progress = 1;
}

}  // namespace VorunGames::Utils
