/*
 * Turns UTF-8 into glyphs with pen positions in ems. Set decodes the whole text first, then has
 * LineLength cut off one line at a time and AddLine place it and extend the size. The glyphs and
 * the size stay valid until a call brings another text or style.
 */
#include "engine/ui/text_layout.h"

#include <bit>

namespace engine {
namespace {

/// Takes the first character off `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xC3 has two, an ASCII byte none. A
    // single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return '?';
    }
    char32_t character = lead & (0xFFU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in place, so that it is read as the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return '?';
        }
        // 0xC3 0xA9 gives 3 << 6 | 0x29 = 0xE9.
        character = character << 6U | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

void TextLayout::Set(std::string_view text, const Style& style) {
    if (text == m_text && style == m_style) {
        return;
    }
    m_text = text;
    m_style = style;
    m_glyphs.clear();
    m_size = {};
    Decode();

    std::u32string_view rest = m_characters;
    for (float baseline = font().capHeight(); !rest.empty(); baseline += m_style.lineHeight) {
        const std::size_t length = LineLength(rest);
        AddLine(rest.substr(0, length), baseline);
        rest.remove_prefix(length);
        // Just one separator is swallowed. This also moves the loop on when the line was empty.
        if (rest.starts_with(' ') || rest.starts_with('\n')) {
            rest.remove_prefix(1);
        }
    }
}

void TextLayout::Decode() {
    m_characters.clear();
    for (std::string_view rest = m_text; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        const bool raise = m_style.upperCase && character >= 'a' && character <= 'z';
        m_characters.push_back(raise ? character - 'a' + 'A' : character);
    }
}

std::size_t TextLayout::LineLength(std::u32string_view rest) const {
    // The last letter has no spacing after it; AddLine subtracts the same.
    float width = -m_style.letterSpacing;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '\n') {
            return i;
        }
        width += Advance(rest[i]);
        // Taking at least one character guarantees progress. With room for four, "ab cd" overflows
        // at index 4 and breaks at the space, index 2; with no space rfind gives npos and the
        // minimum is i.
        if (width > m_style.wrapWidth && i > 0) {
            // A word longer than the line is cut.
            return std::min(rest.rfind(' ', i), i);
        }
    }
    return rest.size();
}

void TextLayout::AddLine(std::u32string_view line, float baseline) {
    const std::size_t first = m_glyphs.size();
    float pen = 0;
    for (const char32_t character : line) {
        if (character > ' ') {
            m_glyphs.push_back({character, {pen, -baseline}});
        }
        pen += Advance(character);
    }
    const float width = pen - m_style.letterSpacing;
    for (Glyph& glyph : std::span(m_glyphs).subspan(first)) {
        glyph.pen.x -= width * m_style.alignment;
    }
    m_size = {std::max(m_size.x, width), baseline};
}

}  // namespace engine
