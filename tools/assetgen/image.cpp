/*
 * Blends colours into a picture held as floating-point pixels and writes it out as an 8-bit PNG.
 */
#include "assetgen/image.h"

#include <stb_image_write.h>

namespace assetgen {

Image::Image(int width, int height, engine::Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill) {}

void Image::Blend(int x, int y, const engine::Color& color) {
    engine::Color& pixel = At(x, y);
    // Half-transparent paint on a half-transparent pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new
    // colour then weighs 0.5 / 0.75, two thirds. If both are fully clear, the weight is 1, which
    // avoids dividing by zero.
    const float alpha = color.a + pixel.a * (1 - color.a);
    pixel = engine::Lerp(pixel, color, alpha > 0 ? color.a / alpha : 1).WithAlpha(alpha);
}

void Image::WritePng(const std::filesystem::path& file) const {
    const bool opaque = std::all_of(m_pixels.begin(), m_pixels.end(), [](const auto& pixel) { return pixel.a >= 1; });
    const int channels = opaque ? 3 : 4;
    std::vector<unsigned char> bytes;
    bytes.reserve(m_pixels.size() * channels);
    for (const engine::Color& pixel : m_pixels) {
        for (int channel = 0; channel < channels; ++channel) {
            bytes.push_back(static_cast<unsigned char>(std::lround(engine::Clamp01(pixel.vector()[channel]) * 255)));
        }
    }
    // Rows are packed without gaps, so the stride is width times channels.
    if (stbi_write_png(file.c_str(), m_width, m_height, channels, bytes.data(), m_width * channels) == 0) {
        engine::Fail("{}: cannot be written", file.string());
    }
}

}  // namespace assetgen
