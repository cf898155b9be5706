#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How much of each pixel a character covers. Row 0 is the top one.
struct GlyphBitmap {
    glm::ivec2 size;
    glm::ivec2 topLeft;  ///< From the pen, with y up.
    std::vector<std::uint8_t> coverage;
};

/// One face of B612. Its measures are in ems and know nothing of pixels, so text breaks alike in every window.
class Font {
public:
    /// Loaded on first use. Throws when the file is missing.
    static const Font& Get(bool bold, bool mono);

    ~Font();

    /// Tells the four faces apart.
    int index() const { return m_index; }

    float capHeight() const { return m_capHeight; }
    float Advance(char32_t character) const;

    /// With the pen `shift` of a pixel to the right.
    GlyphBitmap Render(char32_t character, int pixelsPerEm, float shift) const;

private:
    struct Face;

    Font(bool bold, bool mono);

    std::unique_ptr<Face> m_face;
    int m_index;
    float m_capHeight = 0;
    mutable std::unordered_map<char32_t, float> m_advances;
};

}  // namespace engine
