#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/color.h"

namespace assetgen {

/// A picture being made. Row 0 is the top one.
class Image {
public:
    Image(int width, int height, engine::Color fill = {0, 0, 0, 0});

    int width() const { return m_width; }
    int height() const { return m_height; }

    engine::Color& At(int x, int y) { return m_pixels.at(Index(x, y)); }
    const engine::Color& At(int x, int y) const { return m_pixels.at(Index(x, y)); }

    /// Lays `color` over the pixel by its alpha.
    void Blend(int x, int y, const engine::Color& color);

    /// Eight bits a channel, with alpha only if some pixel has any transparency.
    void WritePng(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    std::vector<engine::Color> m_pixels;
};

}  // namespace assetgen
