#pragma once

#include "engine/render/triangle_batch.h"
#include "engine/ui/atlas.h"
#include "engine/ui/placement.h"

namespace engine {

/// Turns what one graphic draws, in its node's units, into triangles on the screen.
class Brush {
public:
    /// A point in the node's units, and the point of the patch that it shows (0..1, y up).
    struct Corner {
        Vec2 point;
        Vec2 source;
    };

    Brush(TriangleBatch& batch, Atlas& atlas, const Placement& placement, const Color& color);

    Atlas& atlas() const { return m_atlas; }
    const Placement& placement() const { return m_placement; }

    /// How many pixels one unit covers along each of the node's axes.
    const Vec2& pixelsPerUnit() const { return m_pixelsPerUnit; }

    /// Whether the node's axes are the screen's.
    bool isUpright() const;

    /// The nearest point that falls between pixels. Without being upright there is none, and `point` stays.
    Vec2 Snapped(const Vec2& point) const;

    /// Multiplies the graphic's colour for what is drawn from now on.
    void SetShade(const Color& shade) { m_packed = Pack(m_color * shade); }

    /// Draws the part `source` (0..1, y up) of the patch into `area`.
    void Quad(const Atlas::Patch& patch, const Rect& area, const Rect& source = {Vec2(0), Vec2(1)});
    void Triangle(const Atlas::Patch& patch, const Corner& a, const Corner& b, const Corner& c);

    /// A plain rectangle, with smooth edges even when it is turned.
    void Fill(const Rect& area);

    /// A rectangle in one colour that reads no texture, though that may cost a draw call of its own. Its edges are as
    /// sharp as a quad's.
    void Plain(const Rect& area);
    /// The same in the colour `shade` of a picture's texel, under the graphic's own colour.
    void Plain(const Rect& area, const PackedColor& shade);

    /// A plain rectangle whose shade goes evenly from `left` to `right`.
    void Band(const Rect& area, const PackedColor& left, const PackedColor& right);

private:
    void Use(const Atlas::Patch& patch);
    BatchVertex Vertex(const Atlas::Patch& patch, const Corner& corner) const;

    TriangleBatch& m_batch;
    Atlas& m_atlas;
    const Placement& m_placement;
    Color m_color;
    PackedColor m_packed;
    Vec2 m_origin;
    Vec2 m_pixelsPerUnit;
};

}  // namespace engine
