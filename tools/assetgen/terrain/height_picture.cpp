/*
 * Packs heights into 16-bit samples and stores them as a grey PNG. The pixels go through the image
 * library as two 8-bit channels into a string in memory, where the header is patched before
 * anything reaches the disk. A failed write ends in an error that names the file.
 */
#include "assetgen/terrain/height_picture.h"

#include <fstream>

#include <stb_image_write.h>

#include "engine/core/error.h"

namespace assetgen::terrain {
namespace {

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1U) ^ ((crc & 1U) * 0xEDB88320U);
        }
    }
    return ~crc;
}

// Appends the low `size` bytes of the number, highest first, as PNG orders them: 0x1234 in two
// bytes becomes 0x12, 0x34.
void AppendBigEndian(std::string& bytes, std::uint32_t number, int size) {
    for (int byte = size - 1; byte >= 0; --byte) {
        bytes.push_back(static_cast<char>(number >> (8 * byte)));
    }
}

/// The library writes only eight bits a channel, but two such channels are stored exactly as one of sixteen bits
/// is: only the header differs.
void RelabelAsGrey16(std::string& png) {
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kBitDepth = 24;
    constexpr std::size_t kColorType = 25;
    constexpr std::size_t kChecksum = 29;
    png.at(kBitDepth) = 16;
    png.at(kColorType) = 0;
    std::string checksum;
    // The checksum covers the chunk's type and data, bytes 12 to 28, so it must be computed after
    // both fields have changed; readers may reject the picture otherwise.
    AppendBigEndian(checksum, Crc32(png.substr(kHeader, kChecksum - kHeader)), 4);
    png.replace(kChecksum, checksum.size(), checksum);
}

}  // namespace

void WriteHeightPicture(const Field& heights, float ceiling, const std::filesystem::path& file) {
    const int side = heights.side() / 2;
    std::string pixels;
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            // Clamping comes first, so that heights above the ceiling stay white instead of
            // overflowing two bytes. Half the ceiling gives 32767.5, which rounds to 32768.
            AppendBigEndian(pixels, std::lround(engine::Clamp01(heights.At(2 * x, 2 * y) / ceiling) * 0xFFFF), 2);
        }
    }
    std::string png;
    const auto append = [](void* out, void* bytes, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, side, side, 2, pixels.data(), 2 * side);
    RelabelAsGrey16(png);
    // The flush forces buffered bytes out before the stream is tested, so that a full disk is
    // noticed here.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        engine::Fail("{}: cannot be written", file.string());
    }
}

}  // namespace assetgen::terrain
