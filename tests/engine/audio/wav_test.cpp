/*
 * Writes a small sound, reads it back unchanged, then damages the file in many ways and expects an
 * error that names it.
 */
#include "engine/audio/wav.h"

#include <fstream>

#include "support/game_test.h"

namespace engine {
namespace {

TEST(WavTest, ReadsWhatItWroteAndNamesAFileThatIsDamaged) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "bell.wav";
    // Two stereo frames, with both ends of the 16-bit range.
    const Pcm written{22050, 2, {1, -2, 32767, -32768}};
    WriteWav(file, written);
    const Pcm read = ReadWav(file);
    EXPECT_EQ(std::tie(read.rate, read.channels, read.samples),
              std::tie(written.rate, written.channels, written.samples));

    const std::string whole = ReadFile(file);
    std::vector<std::string> damaged;
    // Each shorter length is tried, from an empty file to one byte missing.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        damaged.push_back(whole.substr(0, size));
    }
    // The signature, the format's size, encoding, channels, rate and bits, and the data's size.
    for (const std::size_t byte : {0, 16, 20, 22, 27, 34, 43}) {
        // Numbers are little-endian, so bytes 27 and 43 are the highest of theirs and make the
        // value huge.
        damaged.emplace_back(whole).at(byte) = '\x7F';
    }
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_THAT([&] { ReadWav(file); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("bell.wav")));
    }
}

}  // namespace
}  // namespace engine
