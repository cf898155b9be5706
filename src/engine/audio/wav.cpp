/*
 * Reads and writes 16-bit PCM in WAV files, and turns mixed floats into such samples. ReadWav
 * loads the whole file, finds the format and data chunks by walking the chunk list, and copies the
 * samples out once the format has been accepted. WriteWav lays down one fixed header of two chunks
 * and then the samples. Numbers are copied byte for byte in both directions, which relies on a
 * little-endian machine.
 */
#include "engine/audio/wav.h"

#include <bit>
#include <cstring>
#include <fstream>

#include "engine/content/value.h"
#include "engine/core/math.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are copied as they lie");

// The members lie in the order of the format chunk and fill 16 bytes without padding, so the
// struct can be copied in and out whole.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

constexpr std::uint16_t kIntegerEncoding = 1;
constexpr std::uint32_t kLowestRate = 4000;
constexpr std::uint32_t kHighestRate = 192000;
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", file.string(), problem));
}

// Copies instead of casting the pointer, since a chunk may lie at an address that does not suit T.
// The caller must see to it that enough bytes are there.
template <class T>
T Read(std::string_view bytes) {
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class T>
void Write(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string_view FindChunk(std::string_view chunks, std::string_view id, const std::filesystem::path& file) {
    while (chunks.size() >= kChunkHeaderSize) {
        // The chunk's size follows its id, which has to be four characters long for this offset to
        // hold.
        const std::size_t size = Read<std::uint32_t>(chunks.substr(id.size()));
        // The loop condition guarantees the eight header bytes, so this subtraction cannot wrap.
        if (size > chunks.size() - kChunkHeaderSize) {
            Refuse(file, "the sound is cut short");
        }
        if (chunks.starts_with(id)) {
            return chunks.substr(kChunkHeaderSize, size);
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14. The minimum
        // accepts a last chunk whose padding byte is absent.
        chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderSize + size + size % 2));
    }
    Refuse(file, fmt::format("the sound has no '{}' chunk", id));
}

}  // namespace

void Pcm::Append(std::span<const float> more) {
    for (const float sample : more) {
        // The clamp keeps the result within -32767..32767, so it fits 16 bits; 0.5 becomes 16384.
        samples.push_back(static_cast<std::int16_t>(std::lrint(Clamp(sample, -1, 1) * kFullScale)));
    }
}

Pcm ReadWav(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") || bytes.compare(8, 4, "WAVE") != 0) {
        Refuse(file, "not a WAV file");
    }
    const std::string_view chunks = std::string_view(bytes).substr(kFileHeaderSize);
    const std::string_view formatBytes = FindChunk(chunks, "fmt ", file);
    // A chunk that is too short yields a Format of zeros, which the next check refuses. Extra
    // bytes in a longer one are ignored.
    const Format format = formatBytes.size() >= sizeof(Format) ? Read<Format>(formatBytes) : Format{};
    if (format.encoding != kIntegerEncoding || format.bitsPerSample != 16 || format.channels < 1 ||
        format.channels > 2 || format.rate < kLowestRate || format.rate > kHighestRate) {
        Refuse(file, "the sound must be 16-bit PCM, mono or stereo, at a usual sample rate");
    }
    const std::string_view data = FindChunk(chunks, "data", file);
    // The divisions drop an incomplete last frame: 10 bytes of stereo make 2 frames. The copy
    // below therefore goes by the size of the samples, not of the chunk.
    const std::size_t frames = data.size() / sizeof(std::int16_t) / format.channels;
    if (frames == 0) {
        Refuse(file, "the sound is empty");
    }
    Pcm pcm{static_cast<int>(format.rate), format.channels, std::vector<std::int16_t>(frames * format.channels)};
    std::memcpy(pcm.samples.data(), data.data(), std::span(pcm.samples).size_bytes());
    return pcm;
}

void WriteWav(const std::filesystem::path& file, const Pcm& pcm) {
    const auto dataSize = static_cast<std::uint32_t>(std::span(pcm.samples).size_bytes());
    const auto channels = static_cast<std::uint16_t>(pcm.channels);
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const auto rate = static_cast<std::uint32_t>(pcm.rate);

    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // This size leaves out the first eight bytes of the file. For 200 bytes of samples it is 200 +
    // 4 + 16 + 16 = 236.
    Write<std::uint32_t>(out, dataSize + 4 + 2 * kChunkHeaderSize + sizeof(Format));
    out << "WAVEfmt ";
    Write<std::uint32_t>(out, sizeof(Format));
    Write(out, Format{kIntegerEncoding, channels, rate, rate * frameSize, frameSize, 16});
    // Samples of two bytes always make an even size, so no padding has to follow them.
    out << "data";
    Write(out, dataSize);
    out.write(reinterpret_cast<const char*>(pcm.samples.data()), dataSize);
    // Flushing brings out errors that would otherwise surface unseen when the stream closes. A
    // failed stream stays failed, so this one check covers opening and all the writes.
    if (!out.flush()) {
        Fail("{}: cannot be written", file.string());
    }
}

}  // namespace engine
