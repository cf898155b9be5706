/*
 * Packs glyphs, their blurred halos and small pictures into one square texture, and finds out
 * which parts of a picture are invisible, of one colour or a plain gradient. Answers are cached in
 * maps under packed integer keys; on a miss the image is prepared and Add places it on a shelf.
 * When there is no room, Add sets m_overflowed and hands out an empty patch. Reset makes space by
 * blanking the texture, doubling its side up to kLargestSide, and clearing the maps, so references
 * and atlas patches obtained before it no longer hold.
 */
#include "engine/ui/atlas.h"

namespace engine {
namespace {

constexpr int kLargestSide = 2048;
constexpr int kLargestPicture = 512;
// The first number past the phases, so that halos and faces can share one map.
constexpr int kHaloVariant = Atlas::kPhases;

/// The most texels that may fall on one pixel before a picture is halved; bilinear filtering drops thin lines beyond.
constexpr float kDensest = 1.9F;

GlyphBitmap Blurred(const GlyphBitmap& glyph, int radius) {
    // The bitmap grows by the radius on each side. Its top left moves left and up, as y counts
    // upwards here.
    GlyphBitmap halo{glyph.size + 2 * radius, glyph.topLeft + glm::ivec2(-radius, radius)};
    std::vector<float> sums(static_cast<std::size_t>(halo.size.x) * halo.size.y);
    float total = 0;
    for (int dy = 0; dy <= 2 * radius; ++dy) {
        for (int dx = 0; dx <= 2 * radius; ++dx) {
            // The weight falls off linearly from the centre. For radius 2 it is 2.7 in the middle,
            // 0.7 two pixels straight out, and 0 in the corners, which makes the brush round.
            const float weight = std::max(0.0F, radius + 0.7F - glm::distance(Vec2(dx, dy), Vec2(radius)));
            total += weight;
            for (int i = 0; i < std::ssize(glyph.coverage); ++i) {
                sums[(i / glyph.size.x + dy) * halo.size.x + i % glyph.size.x + dx] += glyph.coverage[i] * weight;
            }
        }
    }
    for (const float sum : sums) {
        // The factor thickens the halo: an average coverage of 100 becomes 220, and from about 116
        // upwards it is capped at 255.
        halo.coverage.push_back(static_cast<std::uint8_t>(std::min(2.2F * sum / total, 255.0F)));
    }
    return halo;
}

/// White by the glyph's coverage, with a clear pixel all round.
Image Whitened(const GlyphBitmap& glyph) {
    Image image(glyph.size.x + 2, glyph.size.y + 2, {0, 0, 0, 0});
    for (int i = 0; i < std::ssize(glyph.coverage); ++i) {
        const std::uint8_t value = glyph.coverage[i];
        // The same value in all four channels is white premultiplied by its coverage, matching the
        // pictures that PictureAt adds.
        image.At(i % glyph.size.x + 1, i / glyph.size.x + 1) = {value, value, value, value};
    }
    return image;
}

/// Whether any pixel of `image` in the rectangle from `from` to `to` (exclusive) can be seen.
bool AnyVisible(const Image& image, glm::ivec2 from, glm::ivec2 to) {
    from = glm::max(from, 0);
    to = glm::min(to, glm::ivec2(image.width(), image.height()));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (image.At(x, y).a != 0) {
                return true;
            }
        }
    }
    return false;
}

/// The one colour of the pixels of `image` in the rectangle from `from` to `to` (exclusive), if they have one.
std::optional<PackedColor> EvenIn(const Image& image, glm::ivec2 from, glm::ivec2 to) {
    from = glm::max(from, 0);
    to = glm::min(to, glm::ivec2(image.width(), image.height()));
    // This texel is read before any loop check, so the clamped rectangle must start inside the
    // image.
    const PackedColor color = image.At(from.x, from.y);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (image.At(x, y) != color) {
                return std::nullopt;
            }
        }
    }
    return color;
}

/// The colour that a stretched cell of a sliced picture shows (x or y 1, counted from the bottom left), when all the
/// texels that it is filtered from agree: those of its half across the stretch, and the band about the middle that
/// filtering its copy, halved `halvings` times, reads along it.
std::optional<PackedColor> EvenCell(const Image& image, int x, int y, int halvings) {
    // One texel of the halved copy covers this many of the original. With two halvings, a picture
    // 64 wide is checked from 28 to 36 for its middle column.
    const int reach = 1 << halvings;
    const glm::ivec2 size(image.width(), image.height());
    const glm::ivec2 half = size / 2;
    const auto span = [&](int cell, int middle, int side, bool fromTop) {
        if (cell == 1) {
            return std::pair(std::max(middle - reach, 0), std::min(middle + reach, side));
        }
        // Cell 0 is the left half across, but the lower half down, because image rows count from
        // the top.
        return (cell == 0) == fromTop ? std::pair(middle, side) : std::pair(0, middle);
    };
    const auto [left, right] = span(x, half.x, size.x, false);
    const auto [top, bottom] = span(y, half.y, size.y, true);
    return EvenIn(image, {left, top}, {right, bottom});
}

/// A premultiplied texel, which is what filtering blends.
Vec4 Premultiplied(const PackedColor& texel) {
    return Vec4(Vec3(texel.r, texel.g, texel.b) * (texel.a / 255.0F), texel.a);
}

/// Whether the texels of `row` from `from` to `to` lie within a step of the straight line between those two.
bool ChangesEvenly(const Image& image, int from, int to) {
    const Vec4 start = Premultiplied(image.At(from, 0));
    const Vec4 end = Premultiplied(image.At(to, 0));
    for (int x = from + 1; x < to; ++x) {
        const Vec4 between = glm::mix(start, end, static_cast<float>(x - from) / static_cast<float>(to - from));
        if (glm::any(glm::greaterThan(glm::abs(Premultiplied(image.At(x, 0)) - between), Vec4(0.5F)))) {
            return false;
        }
    }
    return true;
}

std::optional<Atlas::Gradient> GradientIn(const Image& image) {
    for (int y = 1; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.At(x, y) != image.At(x, 0)) {
                return std::nullopt;
            }
        }
    }
    // Filtering blends neighbouring texels evenly, so a stop at each texel would be exact; those that lie on the line
    // between their neighbours are left out.
    const auto at = [&](int x) { return std::pair((x + 0.5F) / static_cast<float>(image.width()), image.At(x, 0)); };
    Atlas::Gradient gradient{{at(0)}};
    int from = 0;
    for (int x = 1; x < image.width(); ++x) {
        // The last texel always gets a stop, and testing for it first keeps x + 1 inside the
        // image. Otherwise a stop is set where the line from the previous stop can't reach one
        // texel further. An even ramp of four texels ends up with two stops, at 0.125 and 0.875.
        if (x + 1 == image.width() || !ChangesEvenly(image, from, x + 1)) {
            gradient.stops.push_back(at(x));
            from = x;
        }
    }
    return gradient;
}

}  // namespace

int Atlas::Halvings(const Texture& picture, const Vec2& pixels) {
    int level = 0;
    // Both sides must be too dense, and the shorter one above 4 texels. A 256 by 256 picture shown
    // at 50 by 50 is compared with 95: 256 and 128 are over, 64 is not, so the level is 2.
    for (Vec2 size(picture.width(), picture.height());
         size.x > kDensest * pixels.x && size.y > kDensest * pixels.y && std::min(size.x, size.y) > 4; size /= 2) {
        ++level;
    }
    return level;
}

const Atlas::SlicedCells& Atlas::EvenCellsOf(const Texture& picture, int halvings) {
    // The low 8 bits hold the halvings, since each level reads a different band about the middle.
    const auto [entry, isNew] = m_slicedCells.try_emplace(std::uint64_t(picture.instanceId()) << 8U | halvings);
    if (isNew) {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Corner cells are not stretched, so they stay without a colour.
                if (x == 1 || y == 1) {
                    entry->second.at(y * 3 + x) = EvenCell(picture.image(), x, y, halvings);
                }
            }
        }
    }
    return entry->second;
}

const std::optional<Atlas::Gradient>& Atlas::GradientOf(const Texture& picture) {
    const auto [entry, isNew] = m_gradients.try_emplace(picture.instanceId());
    // A picture without a gradient is remembered too, as an empty optional, so its texels are
    // scanned just once between resets.
    if (isNew) {
        entry->second = GradientIn(picture.image());
    }
    return entry->second;
}

const Atlas::Cells& Atlas::CellsOf(const Texture& picture, int margin) {
    constexpr int kSide = Cells::kSide;
    const auto [entry, isNew] = m_cells.try_emplace(std::uint64_t(picture.instanceId()) << 16U | margin);
    Cells& cells = entry->second;
    if (!isNew) {
        return cells;
    }
    const Image& image = picture.image();
    const glm::ivec2 size(image.width(), image.height());
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            // Rows count from the bottom, and the picture's from the top.
            const glm::ivec2 from(size.x * column / kSide, size.y * (kSide - 1 - row) / kSide);
            const glm::ivec2 to(size.x * (column + 1) / kSide, size.y * (kSide - row) / kSide);
            const std::uint64_t bit = std::uint64_t{1} << (row * kSide + column);
            // A picture with fewer texels than cells along a side would leave some cells empty, so
            // all its cells count as visible and none as even. The margin widens the test to
            // neighbouring texels that filtering may bring in.
            if (size.x < kSide || size.y < kSide || AnyVisible(image, from - margin, to + margin)) {
                cells.visible |= bit;
            }
            const std::optional<PackedColor> even =
                size.x < kSide || size.y < kSide ? std::nullopt : EvenIn(image, from - margin, to + margin);
            if ((cells.visible & bit) != 0 && even) {
                cells.even |= bit;
                cells.colors.at(row * kSide + column) = *even;
            }
        }
    }
    return cells;
}

void Atlas::Reset() {
    m_side = std::min(m_side * 2, kLargestSide);
    Image blank(m_side, m_side, {0, 0, 0, 0});
    if (m_texture) {
        // An existing texture is refilled rather than replaced, so whoever holds it keeps the
        // right one.
        m_texture->Edit() = std::move(blank);
    } else {
        m_texture = Texture::Create(std::move(blank), {.limited = false, .mipmaps = false, .holdsData = true});
    }
    m_glyphs.clear();
    m_pictures.clear();
    m_cells.clear();
    m_gradients.clear();
    m_slicedCells.clear();
    m_cursor = {};
    m_shelfHeight = 0;
    m_overflowed = false;
    // Comes last because Add needs the blank texture, the new side and the cursor back at the
    // start.
    m_white = Add(Image(1, 1));
}

Atlas::Patch Atlas::PictureAt(Texture& picture, const Vec2& pixels) {
    const int level = Halvings(picture, pixels);
    const Vec2 size = Vec2(picture.width(), picture.height()) / std::exp2(static_cast<float>(level));
    // The limits apply after halving: 65536 texels in all and 512 along a side. 256 by 256 and 512
    // by 128 just pass; 512 by 256 is drawn from its own texture instead.
    if (size.x * size.y > kLargestPicture * kLargestPicture / 4.0F || std::max(size.x, size.y) > kLargestPicture) {
        return {picture};
    }
    const auto [entry, isNew] = m_pictures.try_emplace(std::uint64_t(picture.instanceId()) << 8U | level);
    if (isNew) {
        // Premultiplying before halving keeps the colour of clear texels from bleeding into the
        // visible ones.
        Image image = picture.image().Premultiplied();
        for (int i = 0; i < level; ++i) {
            image = image.Halved();
        }
        entry->second = Add(image);
    }
    return entry->second;
}

const Atlas::Glyph& Atlas::Face(const Font& font, char32_t character, int pixelsPerEm, int phase) {
    return FindGlyph(font, character, pixelsPerEm, phase);
}

const Atlas::Glyph& Atlas::Halo(const Font& font, char32_t character, int pixelsPerEm) {
    return FindGlyph(font, character, pixelsPerEm, kHaloVariant);
}

const Atlas::Glyph& Atlas::FindGlyph(const Font& font, char32_t character, int pixelsPerEm, int variant) {
    const auto [entry, isNew] =
        m_glyphs.try_emplace(std::uint64_t{character} << 32U | pixelsPerEm << 8U | font.index() << 4U | variant);
    if (isNew) {
        const GlyphBitmap bitmap = variant == kHaloVariant
                                       ? Blurred(font.Render(character, pixelsPerEm, 0), 2 + pixelsPerEm / 22)
                                       : font.Render(character, pixelsPerEm, static_cast<float>(variant) / kPhases);
        const Vec2 bottomLeft(bitmap.topLeft.x, bitmap.topLeft.y - bitmap.size.y);
        // Whitened added a pixel all round, so the corner moves out by 1 and the size grows by 2.
        // A 6 by 8 glyph with its bottom left at (3, 2) is stored as 8 by 10 at (2, 1).
        entry->second = {Add(Whitened(bitmap)), bottomLeft - 1.0F, bitmap.size + 2};
    }
    return entry->second;
}

Atlas::Patch Atlas::Add(const Image& image) {
    const glm::ivec2 size(image.width(), image.height());
    const glm::ivec2 room = size + 2;
    // The row is full, so a new shelf starts above the tallest image of this one.
    if (m_cursor.x + room.x > m_side) {
        m_cursor = {0, m_cursor.y + m_shelfHeight};
        m_shelfHeight = 0;
    }
    if (m_cursor.y + room.y > m_side) {
        m_overflowed = true;
        return {m_texture, Vec2(1), Vec2(1)};
    }
    Image& pixels = m_texture->Edit({m_cursor, room});
    for (int y = 0; y < room.y; ++y) {
        for (int x = 0; x < room.x; ++x) {
            // Clamping repeats the edge texels in a border one wide, so filtering at the rim
            // doesn't pick up a neighbour. For a width of 4, the six columns read 0, 0, 1, 2, 3,
            // 3.
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - 1, glm::ivec2(0), size - 1);
            pixels.At(m_cursor.x + x, m_cursor.y + y) = image.At(from.x, from.y);
        }
    }
    // The patch leaves out the border, and is given in fractions of the side.
    const Vec2 corner = m_cursor + 1;
    m_cursor.x += room.x;
    m_shelfHeight = std::max(m_shelfHeight, room.y);
    return {m_texture, corner / Vec2(m_side), (corner + Vec2(size)) / Vec2(m_side)};
}

}  // namespace engine
