#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace engine {

/// One texture that holds the interface's glyphs and pictures at the sizes they are shown in, so that a whole screen
/// is one draw call and needs only the cheapest filtering.
class Atlas {
public:
    /// Where something lies in a texture.
    struct Patch {
        Ref<Texture> texture;
        Vec2 topLeft;
        Vec2 bottomRight{1, 1};

        /// The texture coordinates of a point of the patch, which is given in 0..1 with y up.
        Vec2 At(const Vec2& point) const { return glm::mix(topLeft, bottomRight, Vec2(point.x, 1 - point.y)); }
    };

    struct Glyph {
        Patch patch;
        Vec2 offset;  ///< From the pen to the bottom left corner, in pixels.
        Vec2 size;
    };

    /// A picture that changes along its width only, as the colours at the texels between which it changes evenly.
    struct Gradient {
        std::vector<std::pair<float, PackedColor>> stops;  ///< Where, in 0..1 of the width, and the colour there.
    };

    /// Glyphs are kept for this many pen positions within a pixel, which keeps small text evenly spaced.
    static constexpr int kPhases = 3;

    Atlas() { Reset(); }

    const Patch& white() const { return m_white; }

    /// `picture`, reduced for being shown about `pixels` large. One that is too large stays in its own texture.
    Patch PictureAt(Texture& picture, const Vec2& pixels);

    const Glyph& Face(const Font& font, char32_t character, int pixelsPerEm, int phase);

    /// A blurred, wider copy of the glyph, to lay under it.
    const Glyph& Halo(const Font& font, char32_t character, int pixelsPerEm);

    /// What the cells of an 8 by 8 grid over a picture hold within a margin of texels around them, one bit a cell,
    /// row by row from the bottom left.
    struct Cells {
        static constexpr int kSide = 8;

        std::uint64_t visible = 0;  ///< Those that hold anything visible. The others need not be drawn.
        std::uint64_t even = 0;     ///< Visible ones of one colour throughout, which need not be read texel by texel.
        std::array<PackedColor, kSide * kSide> colors;  ///< That colour, for the even ones.
    };
    const Cells& CellsOf(const Texture& picture, int margin);

    /// The colours of the stretched cells of a sliced picture, its edges and middle, where each shows one throughout,
    /// in its copy halved `halvings` times. Cells go by 3 a row from the bottom left; corners have none.
    using SlicedCells = std::array<std::optional<PackedColor>, 9>;
    const SlicedCells& EvenCellsOf(const Texture& picture, int halvings);

    /// How often a picture shown about `pixels` large is halved for its copy.
    static int Halvings(const Texture& picture, const Vec2& pixels);

    /// The picture as a gradient, or nothing when its rows differ.
    const std::optional<Gradient>& GradientOf(const Texture& picture);

    /// Whether the patch lies in the atlas's own texture, rather than being a picture too large for it.
    bool Holds(const Patch& patch) const { return patch.texture == m_texture; }

    /// Whether something did not fit. What was asked for since is blank, and should be asked for again after Reset.
    bool overflowed() const { return m_overflowed; }

    /// Empties it, and makes it larger if it may still grow.
    void Reset();

private:
    const Glyph& FindGlyph(const Font& font, char32_t character, int pixelsPerEm, int variant);

    /// Copies in premultiplied pixels, with their edges repeated around them.
    Patch Add(const Image& image);

    Ref<Texture> m_texture;
    int m_side = 512;
    glm::ivec2 m_cursor;
    int m_shelfHeight = 0;
    bool m_overflowed = false;
    Patch m_white;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::unordered_map<std::uint64_t, Patch> m_pictures;
    std::unordered_map<std::uint64_t, Cells> m_cells;
    std::unordered_map<std::uint64_t, std::optional<Gradient>> m_gradients;
    std::unordered_map<std::uint64_t, SlicedCells> m_slicedCells;
};

}  // namespace engine
