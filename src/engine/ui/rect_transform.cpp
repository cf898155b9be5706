/*
 * Derives a node's rectangle from its anchors, pivot and size, and the matrix that leads from its
 * units to its parent's. Nothing is cached: RectOf climbs the parents as far as it must,
 * RectWithin does the arithmetic for one level, and LocalToParent places the result in the parent.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

Rect ParentRect(const Node& node) {
    return node.parent() ? RectOf(*node.parent()) : Rect{};
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    // The shorthands come first, so that a clone ends up with the fields that they stand for.
    type.Property("pin", &RectTransform::anchor, &RectTransform::Pin)
        .Property("anchor", &RectTransform::anchor, &RectTransform::SetAnchor)
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::size)
        .Property("position", &RectTransform::position, &RectTransform::SetPosition);
}

Rect RectTransform::rect() const {
    return RectOf(node());
}

Vec2 RectTransform::PositionInCanvas() const {
    Vec4 point(0, 0, 0, 1);
    for (Ref<Node> at = node(); at->parent(); at = at->parent()) {
        point = LocalToParent(*at, ParentRect(*at)) * point;
        // The test is on the parent and follows the step, so the point ends in that canvas's
        // units, even when the starting node is itself a canvas.
        if (FindExact<Canvas>(*at->parent()) != nullptr) {
            break;
        }
    }
    return point;
}

Rect RectOf(const Node& node) {
    const Canvas* canvas = FindExact<Canvas>(node);
    if (canvas != nullptr && canvas->isRoot()) {
        return canvas->rect();
    }
    const RectTransform* own = FindExact<RectTransform>(node);
    // Coinciding anchors multiply the parent's size by zero, so the climb can end here.
    return RectWithin(node, own != nullptr && own->anchorMin == own->anchorMax ? Rect{} : ParentRect(node));
}

Rect RectWithin(const Node& node, const Rect& parent) {
    const RectTransform* own = FindExact<RectTransform>(node);
    if (own == nullptr) {
        return {parent.size() * -0.5F, parent.size() * 0.5F};
    }
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a size of 20 give 400 * 0.5 + 20 = 220;
    // a pivot of 0.5 makes that -110..110.
    const Vec2 size = parent.size() * (own->anchorMax - own->anchorMin) + own->size;
    return {-own->pivot * size, (1.0F - own->pivot) * size};
}

Mat4 LocalToParent(const Node& node, const Rect& parent) {
    const RectTransform* own = FindExact<RectTransform>(node);
    // Between separate anchors the reference point follows the pivot: with anchors 0 and 1, a
    // pivot of 0 hangs on the left edge.
    const Vec2 anchor = own != nullptr ? glm::mix(own->anchorMin, own->anchorMax, own->pivot) : Vec2(0.5F);
    Mat4 matrix = glm::scale(glm::mat4_cast(node.localRotation()), node.localScale());
    matrix[3] = Vec4(node.localPosition() + Vec3(parent.min + parent.size() * anchor, 0), 1);
    return matrix;
}

}  // namespace engine
