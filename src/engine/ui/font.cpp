/*
 * Loads the faces of B612 through FreeType and turns characters into measures and coverage.
 * Font::Get makes a face on its first request and keeps it in a static table. Measures are read
 * unscaled and divided by the face's units per em, so they do not depend on the pixel size that
 * Render sets on the same FT_Face.
 */
#include "engine/ui/font.h"

#include <array>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/core/error.h"

namespace engine {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also frees the faces opened from it, so `face` needs no call of its own.
    ~Face() { FT_Done_FreeType(library); }

    const FT_GlyphSlotRec& Load(char32_t character, FT_Int32 flags) const {
        if (FT_Load_Char(face, character, flags) != 0) {
            Fail("the font cannot load character {}", static_cast<std::uint32_t>(character));
        }
        // FreeType reuses this one slot, so the next Load on the face overwrites what the
        // reference shows.
        return *face->glyph;
    }

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }
};

const Font& Font::Get(bool bold, bool mono) {
    static std::array<std::array<std::unique_ptr<Font>, 2>, 2> fonts;
    std::unique_ptr<Font>& font = fonts[bold][mono];
    if (!font) {
        // The constructor is private, which rules out std::make_unique here.
        font.reset(new Font(bold, mono));
    }
    return *font;
}

Font::Font(bool bold, bool mono) : m_face(std::make_unique<Face>()), m_index((bold ? 1 : 0) + (mono ? 2 : 0)) {
    const std::string file =
        fmt::format("{}/B612{}-{}.otf", AEROVANTA_FONT_FOLDER, mono ? "Mono" : "", bold ? "Bold" : "Regular");
    if (FT_Init_FreeType(&m_face->library) != 0 || FT_New_Face(m_face->library, file.c_str(), 0, &m_face->face) != 0) {
        Fail("{}: cannot be read as a font", file);
    }
    m_capHeight = m_face->ToEms(m_face->Load('H', FT_LOAD_NO_SCALE).metrics.horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        entry->second = m_face->ToEms(m_face->Load(character, FT_LOAD_NO_SCALE).metrics.horiAdvance);
    }
    return entry->second;
}

GlyphBitmap Font::Render(char32_t character, int pixelsPerEm, float shift) const {
    FT_Set_Pixel_Sizes(m_face->face, 0, pixelsPerEm);
    // Light hinting sharpens the horizontal edges and leaves the widths alone.
    const FT_GlyphSlotRec& slot = m_face->Load(character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP);
    // Outlines are in 64ths of a pixel, so a shift of 0.25 moves this one by 16. It has to happen
    // before rendering, which replaces the outline with a bitmap.
    FT_Outline_Translate(&slot.outline, std::lround(shift * 64), 0);
    if (FT_Render_Glyph(m_face->face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        return {};
    }
    GlyphBitmap glyph{{slot.bitmap.width, slot.bitmap.rows}, {slot.bitmap_left, slot.bitmap_top}};
    for (int y = 0; y < glyph.size.y; ++y) {
        // Rows lie `pitch` bytes apart, which can exceed the width, so copying row by row leaves
        // `coverage` without padding.
        const unsigned char* row = slot.bitmap.buffer + std::ptrdiff_t{y} * slot.bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.size.x);
    }
    return glyph;
}

}  // namespace engine
