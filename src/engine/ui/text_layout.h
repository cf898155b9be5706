#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/font.h"

namespace engine {

/// A text broken into lines, measured in ems. It is worked out again only when the text or its style has changed.
class TextLayout {
public:
    struct Style {
        bool bold = false;
        bool mono = false;
        bool upperCase = false;
        float letterSpacing = 0;
        float lineHeight = 1.3F;
        float wrapWidth = INFINITY;
        float alignment = 0;  ///< Which part of each line lies left of x = 0.

        bool operator==(const Style&) const = default;
    };

    /// A character other than a space, and its pen position. The first line's capitals reach up to y = 0.
    struct Glyph {
        char32_t character = 0;
        Vec2 pen;
    };

    /// Bytes that are not UTF-8 are shown as question marks.
    void Set(std::string_view text, const Style& style);

    const Font& font() const { return Font::Get(m_style.bold, m_style.mono); }
    std::span<const Glyph> glyphs() const { return m_glyphs; }

    /// The longest line, by the height from the top of the first capitals to the last baseline.
    const Vec2& size() const { return m_size; }

private:
    void Decode();
    float Advance(char32_t character) const { return font().Advance(character) + m_style.letterSpacing; }
    std::size_t LineLength(std::u32string_view rest) const;
    void AddLine(std::u32string_view line, float baseline);

    std::string m_text;
    Style m_style;
    std::u32string m_characters;
    std::vector<Glyph> m_glyphs;
    Vec2 m_size;
};

}  // namespace engine
