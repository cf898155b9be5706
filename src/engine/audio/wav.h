#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// Sampled sound: one or two channels of 16 bits, interleaved.
struct Pcm {
    int rate = 48000;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }

    /// Adds samples that lie in -1..1.
    void Append(std::span<const float> more);
};

/// The value of a 16-bit sample that stands for 1.
inline constexpr float kFullScale = 32767;

/// Throws a ContentError that names the file when it is cut short, corrupt or not 16-bit PCM.
Pcm ReadWav(const std::filesystem::path& file);

void WriteWav(const std::filesystem::path& file, const Pcm& pcm);

}  // namespace engine
