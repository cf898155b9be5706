/*
 * Checks the queue between game and sound card when the two do not keep step. In each frame the
 * card first reads what is due, then the game writes what it has made. The written ramp only
 * rises, so a fall in what is heard gives away a gap or a fade, and the last value heard tells how
 * old the sound is.
 */
#include "engine/audio/audio_queue.h"

#include "support/sound_test.h"

namespace engine {
namespace {

/// A game that writes a slowly rising ramp, so that each sample tells when it was made, and a card that reads it.
class AudioQueueTest : public testing::Test {
protected:
    static constexpr int kCardFrames = 512;
    static constexpr float kRisePerSecond = 0.02F;

    void Frame(double seconds, double cardSeconds) {
        // The card reads whole blocks only, and what is left of one is carried over to the next
        // frame.
        for (m_cardOwes += cardSeconds * kMixRate; m_cardOwes >= kCardFrames; m_cardOwes -= kCardFrames) {
            std::array<float, kCardFrames * kMixChannels> samples{};
            m_queue.Read(samples);
            for (std::size_t i = 0; i < samples.size(); i += kMixChannels) {
                heard.samples.push_back(samples[i]);
            }
        }
        std::vector<float> samples;
        for (int i = 0; i < seconds * kMixRate; ++i) {
            samples.insert(samples.end(), kMixChannels, Ramp(++m_made));
        }
        m_queue.Write(samples);
    }

    void Run(double seconds, double frameSeconds) {
        for (double time = 0; time < seconds; time += frameSeconds) {
            Frame(frameSeconds, frameSeconds);
        }
    }

    // The ramp's height stands for time: a difference of 0.002 is a delay of 0.1 seconds.
    // Something must have been heard before.
    float latency() const { return (Ramp(m_made) - heard.samples.back()) / kRisePerSecond; }
    bool LastSecondIsUnbroken() const { return std::is_sorted(heard.samples.end() - kMixRate, heard.samples.end()); }

    Heard heard;

private:
    // Starts at 0.5, far from silence at 0, so that a dropout shows as a large step.
    static float Ramp(int frame) { return 0.5F + kRisePerSecond * static_cast<float>(frame) / kMixRate; }

    AudioQueue m_queue;
    double m_cardOwes = 0;
    int m_made = 0;
};

TEST_F(AudioQueueTest, FadesOverAStallOrABurstAndComesBackAtThePresent) {
    // First the card plays on for 0.3 seconds while the game hangs, then the game delivers 2
    // seconds at once. Both go through the same queue, so the second also shows that it recovered
    // from the first.
    for (const auto& [made, played] : {std::pair{0.3, 0.3}, std::pair{2.0, 0.0}}) {
        Run(1, 1.0 / 60);
        Frame(made, played);
        Run(1.5, 1.0 / 60);
        EXPECT_TRUE(LastSecondIsUnbroken());
        EXPECT_LT(latency(), 0.12);
    }
    // Covers everything heard. An abrupt cut from about 0.6 to silence would be a hundred times
    // too steep, so breaks have to be faded.
    EXPECT_LT(heard.SteepestStep(), 0.005);
}

TEST_F(AudioQueueTest, KeepsUpWithASlowGame) {
    Run(4, 1.0 / 12);
    EXPECT_TRUE(LastSecondIsUnbroken());
    EXPECT_LT(latency(), 0.3);
}

}  // namespace
}  // namespace engine
