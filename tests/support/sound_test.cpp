/*
 * Measures recorded sound and cuts the wanted stretch of one ear out of the recording. The
 * measures expect at least one sample.
 */
#include "support/sound_test.h"

#include <complex>
#include <numbers>
#include <numeric>

float Heard::Peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The larger swing to either side counts: samples from -0.7 to 0.5 give 0.7.
    return std::max(-lowest, highest);
}

float Heard::Level() const {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

float Heard::SteepestStep() const {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    return steepest;
}

float Heard::Tone(float hertz) const {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / engine::kMixRate;
        // Samples are summed against a turning unit vector, so other frequencies largely cancel. A
        // sine of amplitude 0.5 leaves an average of 0.25, which the factor 2 below restores.
        sum += std::polar(1.0, phase) * static_cast<double>(samples[i]);
    }
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(samples.size()));
}

Heard SoundTest::Listen(double seconds, int ear) {
    const std::size_t first = m_recording->pcm().frames();
    RunSeconds(seconds);
    return HeardFrom(first, ear);
}

Heard SoundTest::HeardFrom(std::size_t frame, int ear) const {
    const auto& all = m_recording->pcm().samples;
    Heard heard;
    // Channels are interleaved: with two of them, frame 3 of the right ear is at index 3 * 2 + 1 =
    // 7.
    for (std::size_t i = frame * engine::kMixChannels + static_cast<std::size_t>(ear); i < all.size();
         i += engine::kMixChannels) {
        heard.samples.push_back(all[i] / engine::kFullScale);
    }
    return heard;
}
