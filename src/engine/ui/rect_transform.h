#pragma once

#include "engine/content/type_builder.h"
#include "engine/core/geometry.h"

namespace engine {

/// A node's rectangle on a canvas. A node without one fills its parent's.
///
/// Anchors are points of the parent's rectangle and the pivot a point of the own one, in 0..1 from the bottom left.
/// The node's local position leads from the anchors to the pivot, and the node turns and scales about the pivot.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 size;  ///< On top of what the anchors span.

    static void Describe(TypeBuilder<RectTransform>& type);

    /// The anchored position, which is the x and y of the node's local position.
    Vec2 position() const { return node().localPosition(); }
    void SetPosition(const Vec2& position) { node().SetLocalPosition({position, 0}); }

    Vec2 anchor() const { return anchorMin; }
    void SetAnchor(const Vec2& point) { anchorMin = anchorMax = point; }

    /// Puts the anchors and the pivot at the same point, as for something that keeps to a corner.
    void Pin(const Vec2& point) { anchorMin = anchorMax = pivot = point; }

    /// In the node's own units, with the pivot at the origin.
    Rect rect() const;

    /// Where the pivot lies in the nearest canvas above, from that canvas's pivot: its centre, as a rule.
    Vec2 PositionInCanvas() const;
};

/// The rectangle of any node of a canvas.
Rect RectOf(const Node& node);

/// The rectangle of `node`, and the way from its units to its parent's, given its parent's rectangle.
Rect RectWithin(const Node& node, const Rect& parent);
Mat4 LocalToParent(const Node& node, const Rect& parent);

}  // namespace engine
