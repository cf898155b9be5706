/*
 * Reads, writes and reworks pictures held as tightly packed rows of four-byte pixels. Load reads a
 * file and leaves the rest to Decode, which turns whatever channels the file has into four. Halved
 * and Premultiplied leave their source alone and return a new picture, while FlipVertically works
 * in place.
 */
#include "engine/render/image.h"

#include <bit>
#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/content/value.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

}  // namespace

// Negative sides count as 0. The pixel count comes from Index(0, m_height), which is width times
// height and reads m_width, so the sides must stay declared before m_pixels.
Image::Image(int width, int height, PackedColor fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(Index(0, m_height), fill) {}

Image Image::Load(const std::filesystem::path& file) {
    const std::string contents = ReadFile(file);
    // Decode knows no file name, so its errors get one here; ReadFile stays outside and its errors
    // pass unchanged.
    try {
        return Decode(contents);
    } catch (const Error& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

glm::ivec2 Image::SizeOf(const std::filesystem::path& file) {
    glm::ivec2 size{};
    if (stbi_info(file.c_str(), &size.x, &size.y, nullptr) == 0) {
        throw ContentError(fmt::format("{}: the picture is damaged or missing", file.string()));
    }
    return size;
}

Image Image::Decode(std::string_view contents) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(contents.data());
    const int size = static_cast<int>(contents.size());

    int width = 0;
    int height = 0;
    // The head is checked before any pixels are unpacked, so an oversized picture costs no memory:
    // a side of 8192 passes, 8193 fails. An unreadable head falls through to the load below, which
    // then returns null.
    if (stbi_info_from_memory(bytes, size, &width, &height, nullptr) != 0 && std::max(width, height) > kLargestSide) {
        Fail("the picture is larger than {} pixels a side", kLargestSide);
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes, size, &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!pixels) {
        Fail("the picture is damaged");
    }
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.data()), pixels.get(), image.m_pixels.size() * kChannels);
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    // A stride of 0 tells the writer that rows follow each other without gaps.
    if (m_pixels.empty() || stbi_write_png(file.c_str(), m_width, m_height, kChannels, data(), 0) == 0) {
        Fail("{}: the picture cannot be written", file.string());
    }
}

Image Image::Halved() const {
    Image half(std::max(m_width / 2, 1), std::max(m_height / 2, 1));
    // Runs over every large picture and each level of its mipmap as it goes to the graphics card, so it sums the four
    // channels of a pixel at once, in 16-bit lanes of a word; the last row and column stand in for their missing
    // neighbours in an odd size.
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    constexpr std::uint32_t kHalf = 0x00020002;  // rounds the mean of four to the nearest
    const auto word = [](const PackedColor& pixel) { return std::bit_cast<std::uint32_t>(pixel); };
    for (int y = 0; y < half.m_height; ++y) {
        const PackedColor* top = data() + Index(0, 2 * y);
        // At a height of 1 both rows are row 0, so there are still four values to average.
        const PackedColor* bottom = data() + Index(0, std::min(2 * y + 1, m_height - 1));
        PackedColor* out = half.data() + half.Index(0, y);
        for (int x = 0; x < half.m_width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, m_width - 1);
            const std::uint32_t corners[] = {word(top[left]), word(top[right]), word(bottom[left]),
                                             word(bottom[right])};
            std::uint32_t even = kHalf;
            std::uint32_t odd = kHalf;
            for (const std::uint32_t corner : corners) {
                // A lane reaches at most 4 * 255 + 2 = 1022, so it cannot carry into its
                // neighbour.
                even += corner & kLanes;
                odd += (corner >> 8) & kLanes;
            }
            // The shift pushes the upper lane's low bits into the lower lane, and the mask removes
            // them. Values 10, 10, 11, 11 sum to 42, plus 2 is 44, giving 11.
            out[x] = std::bit_cast<PackedColor>(((even >> 2) & kLanes) | (((odd >> 2) & kLanes) << 8));
        }
    }
    return half;
}

Image Image::Premultiplied() const {
    Image result = *this;
    for (PackedColor& pixel : result.m_pixels) {
        if (pixel.a == 255) {
            continue;
        }
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return result;
}

void Image::FlipVertically() {
    // Stops at the middle: of 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < m_height / 2; ++y) {
        std::swap_ranges(data() + Index(0, y), data() + Index(0, y + 1), data() + Index(0, m_height - 1 - y));
    }
}

}  // namespace engine
