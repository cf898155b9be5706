/*
 * Measures labels and draws them as quads of glyphs from the atlas. Text keeps one TextLayout in
 * ems, which LaidOut brings up to date before each use, and Lettering turns it into canvas units
 * and picks the resolution of the glyphs. LocalizedText only feeds a translated string to the Text
 * beside it.
 */
#include "engine/ui/text.h"

#include "engine/core/format.h"
#include "engine/ui/brush.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kLargestEm = 200;

/// A run of glyphs about to be drawn.
class Lettering {
public:
    Lettering(Brush& brush, const TextLayout& layout, const Vec2& origin, float size)
        : m_brush(brush), m_layout(layout), m_origin(origin), m_size(size) {
        // A node whose scale is being animated would otherwise have its glyphs rendered anew in every frame.
        const float canvasScale = brush.placement().canvasScale;
        const float nodeScale = brush.pixelsPerUnit().y / canvasScale;
        // The node's scale is rounded to the nearest half power of two, so 1.1 counts as 1 and 1.3
        // as about 1.41. An animation thus asks for few sizes.
        const float pixelsPerEm = size * canvasScale * std::exp2(std::round(2 * std::log2(nodeScale)) / 2);
        m_pixelsPerEm = static_cast<int>(std::lround(Clamp(pixelsPerEm, 1, kLargestEm)));
        // Glyphs go on the pixel grid only if they are upright, were not cut to the largest size,
        // and the node has the canvas's own scale.
        m_onPixelGrid = brush.isUpright() && pixelsPerEm <= kLargestEm &&
                        glm::distance(brush.pixelsPerUnit(), Vec2(canvasScale)) < 1e-3F;
        // On the grid a texel covers one pixel. Elsewhere the quad makes up for the rounded
        // resolution: size 22 rendered at 31 pixels gives 22 / 31 units a texel.
        m_unitsPerTexel = m_onPixelGrid ? 1 / canvasScale : size / m_pixelsPerEm;
    }

    void DrawHalos() const {
        for (const auto& [character, pen] : m_layout.glyphs()) {
            Draw(m_brush.atlas().Halo(m_layout.font(), character, m_pixelsPerEm), m_origin + pen * m_size);
        }
    }

    void DrawFaces() const {
        for (const auto& [character, pen] : m_layout.glyphs()) {
            Vec2 at = m_origin + pen * m_size;
            int phase = 0;
            if (m_onPixelGrid) {
                // The shift makes the remainder after rounding to the nearest pixel run from half
                // a step below 0 to half a step below kPhases, so it rounds to a valid phase. The
                // clamp catches the very ends.
                const Vec2 snapped = m_brush.Snapped(at - Vec2(m_unitsPerTexel * (0.5F - 0.5F / Atlas::kPhases), 0));
                const auto steps = static_cast<int>(std::lround((at.x - snapped.x) / m_unitsPerTexel * Atlas::kPhases));
                phase = std::clamp(steps, 0, Atlas::kPhases - 1);
                at = snapped;
            }
            Draw(m_brush.atlas().Face(m_layout.font(), character, m_pixelsPerEm, phase), at);
        }
    }

private:
    // The pen is in canvas units, the glyph's offset and size in texels.
    void Draw(const Atlas::Glyph& glyph, const Vec2& pen) const {
        const Vec2 corner = pen + glyph.offset * m_unitsPerTexel;
        m_brush.Quad(glyph.patch, {corner, corner + glyph.size * m_unitsPerTexel});
    }

    Brush& m_brush;
    const TextLayout& m_layout;
    Vec2 m_origin;
    float m_size;
    int m_pixelsPerEm = 1;
    bool m_onPixelGrid = false;
    float m_unitsPerTexel = 1;
};

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::m_text)
        .Field("size", &Text::size)
        .Field("bold", &Text::bold)
        .Field("mono", &Text::mono)
        .Field("upperCase", &Text::upperCase)
        .Field("letterSpacing", &Text::letterSpacing)
        .Field("lineHeight", &Text::lineHeight)
        .Field("outline", &Text::outline)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("overflow", &Text::overflow);
}

void Text::SetText(std::string_view pattern, std::initializer_list<double> values) {
    SetText(FormatText(pattern, values));
}

Vec2 Text::PreferredSize() const {
    const TextLayout& layout = LaidOut(overflow == Overflow::Wrap ? RectOf(node()).width() : 0);
    // The layout's height is one capital height plus a line height for each further line. The
    // correction makes it whole line heights: three lines of 1.3 ems at size 22 need 85.8.
    return (layout.size() + Vec2(0, lineHeight - layout.font().capHeight())) * size;
}

void Text::Draw(Brush& brush) const {
    const Rect& rect = brush.placement().rect;
    const TextLayout& layout = LaidOut(rect.width());
    // A line of 10 ems in a width of 110 is shown at 11 instead of 22; a text that fits keeps its
    // size.
    const float shownSize = overflow == Overflow::Shrink ? std::min(size, rect.width() / layout.size().x) : size;
    // Written as a negation so that a size that is not a number is refused too.
    if (layout.glyphs().empty() || !(shownSize > 0)) {
        return;
    }
    // The lettering hangs from the top of its first capitals. A text 40 high therefore starts 20
    // above the centre when it is in the middle, and a full 40 above the edge when it is at the
    // bottom. Horizontally, the layout has already shifted each line.
    const Vec2 top =
        glm::mix(rect.min, rect.max, alignment()) + Vec2(0, layout.size().y * shownSize * (1 - alignment().y));
    const Lettering lettering(brush, layout, top, shownSize);
    // All halos come before the first face, or a letter's rim would darken its neighbour. The
    // shade is then put back for the faces.
    if (outline > 0) {
        brush.SetShade({0, 0, 0, outline});
        lettering.DrawHalos();
        brush.SetShade({});
    }
    lettering.DrawFaces();
}

const TextLayout& Text::LaidOut(float width) const {
    // The width becomes ems, so 220 at size 22 wraps at 10. Without wrapping the width has no
    // influence, which is why PreferredSize may pass 0.
    const float wrapWidth = overflow == Overflow::Wrap && size > 0 ? width / size : INFINITY;
    // The layout is shared: a later call with another width changes what an earlier reference
    // shows.
    m_layout.Set(m_text, {bold, mono, upperCase, letterSpacing, lineHeight, wrapWidth, alignment().x});
    return m_layout;
}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Property("term", &LocalizedText::authoredTerm, &LocalizedText::SetAuthoredTerm);
}

void LocalizedText::SetTerm(std::string_view term) {
    m_term.key = term;
    // While disabled only the key is kept, and OnEnabled shows it later.
    if (activeAndEnabled()) {
        Show();
    }
}

void LocalizedText::CheckContent() {
    // Show counts on this Text being there.
    if (!Find<Text>()) {
        Fail("a LocalizedText needs a Text on its node");
    }
}

void LocalizedText::Show() const {
    // Without a term the Text keeps what it has.
    if (!m_term.key.empty()) {
        Find<Text>()->SetText(Service<Locale>().Translate(m_term.key));
    }
}

}  // namespace engine
