#pragma once

#include "foundation/events/vorun_event.h"

namespace VorunGames::Utils {

/// A countdown that its owner advances.
class VorunTimer {
public:
    /// As a time source: the game's clock.
    static constexpr float GAME_TIME = -1;

    VorunEvent<float> onStart;     ///< With the duration.
    VorunEvent<float> onStop;      ///< With the seconds since the start.
    VorunEvent<float> onComplete;  ///< With the duration.

    bool IsRunning() const { return m_running; }

    /// 1 before the first start and after completion; a stop keeps it as it was.
    float Progress() const { return m_progress; }
    float Duration() const { return m_duration; }
    float StartTime() const { return m_startTime; }
    float EndTime() const { return m_startTime + m_duration; }

    /// As of the last Update that did not complete the countdown.
    float Elapsed() const { return m_elapsed; }
    float Remaining() const { return m_duration - m_elapsed; }

    void Start(float duration, float timeSource = GAME_TIME);
    void Update(float timeSource = GAME_TIME);
    void Stop();
    void Complete();

    /// Every value becomes zero, the progress too. Raises nothing.
    void Reset();

    /// As it was before its first start, with a progress of 1. Raises nothing.
    void Rewind();

private:
    bool m_running = false;
    float m_progress = 1;
    float m_duration = 0;
    float m_startTime = 0;
    float m_elapsed = 0;
};

}  // namespace VorunGames::Utils
