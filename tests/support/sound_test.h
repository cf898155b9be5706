#pragma once

#include "engine/audio/audio_recording.h"
#include "engine/audio/audio_system.h"
#include "support/game_test.h"

/// One ear's samples, in -1..1, and what can be measured on them.
struct Heard {
    std::vector<float> samples;

    float Peak() const;
    float Level() const;  ///< The root mean square.

    /// The greatest step from one sample to the next: what a click shows up in.
    float SteepestStep() const;

    /// The amplitude of one frequency.
    float Tone(float hertz) const;
};

/// A GameTest with somebody listening.
class SoundTest : public GameTest {
protected:
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    SoundTest() { engine::Service<engine::AudioSystem>().SetOutput(m_recording); }

    /// Runs the game, and gives what was heard meanwhile.
    Heard Listen(double seconds, int ear = kLeft);

    /// All that was heard since the test began.
    Heard HeardSoFar(int ear = kLeft) const { return HeardFrom(0, ear); }

private:
    Heard HeardFrom(std::size_t frame, int ear) const;

    std::shared_ptr<engine::AudioRecording> m_recording = std::make_shared<engine::AudioRecording>();
};
