#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A Color in four bytes. The default is opaque white.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const PackedColor&) const = default;
};

inline PackedColor Pack(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel * 256, 255.0F) : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color Unpack(PackedColor color) {
    return Color::FromVector(Vec4(color.r, color.g, color.b, color.a) / 255.0F);
}

/// Pixels in memory. Row 0 is the top one.
class Image {
public:
    Image() = default;
    Image(int width, int height, PackedColor fill = {});

    /// Throws a ContentError that names the file.
    static Image Load(const std::filesystem::path& file);

    /// Of a picture file, from its head alone. Throws a ContentError that names the file.
    static glm::ivec2 SizeOf(const std::filesystem::path& file);

    /// The same, of a file's bytes.
    static Image Decode(std::string_view contents);

    void SavePng(const std::filesystem::path& file) const;

    int width() const { return m_width; }
    int height() const { return m_height; }

    PackedColor& At(int x, int y) { return m_pixels.at(Index(x, y)); }
    const PackedColor& At(int x, int y) const { return m_pixels.at(Index(x, y)); }
    PackedColor* data() { return m_pixels.data(); }
    const PackedColor* data() const { return m_pixels.data(); }

    /// Half as wide and high, but at least one pixel.
    Image Halved() const;

    /// With each colour multiplied by its alpha.
    Image Premultiplied() const;

    void FlipVertically();

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<PackedColor> m_pixels;
};

}  // namespace engine
