/*
 * Works out where a node is on the screen and answers questions about it. PlacementOf climbs to
 * the root canvas, which supplies the first Placement, and on the way back Below adds each node's
 * transform, rectangle and modifiers. The other methods convert points between the node's plane
 * and the screen, or test the result.
 */
#include "engine/ui/placement.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Vec2 Placement::ToScreen(const Vec2& point) const {
    // The node's points have z = 0, so the third column drops out.
    const Vec4 projected = toScreen[0] * point.x + toScreen[1] * point.y + toScreen[3];
    return Vec2(projected) / projected.w;
}

std::optional<Vec2> Placement::FromScreen(const Vec2& point) const {
    const auto flat = [this](int column) { return Vec3(Vec2(toScreen[column]), toScreen[column].w); };
    // Without z, the matrix is a 3x3 map from (x, y, 1) to screen x, y and w. Its inverse gives
    // the point divided by w, with 1/w in z: at w = 2, z is 0.5, and dividing by it restores the
    // point. Edge on there is no finite inverse, and behind the camera z is negative.
    const Vec3 local = glm::inverse(glm::mat3(flat(0), flat(1), flat(3))) * Vec3(point, 1);
    return IsFinite(local) && local.z > 0 ? std::optional(Vec2(local) / local.z) : std::nullopt;
}

Rect Placement::ScreenBounds() const {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        bounds = {glm::min(bounds.min, ToScreen(corner)), glm::max(bounds.max, ToScreen(corner))};
    }
    return bounds;
}

bool Placement::IsInView(float margin) const {
    const Rect bounds = ScreenBounds();
    const Rect window = clip.value_or(Rect{{}, Screen::size()});
    // The depth of the nearest corner: what reaches behind the camera has no place on the screen.
    const Vec2 slope(toScreen[0].w, toScreen[1].w);
    // w changes linearly over the rectangle, so each axis can pick its lower end separately. A
    // slope of 0.1 over x from -5 to 5 contributes -0.5.
    const Vec2 nearest = glm::min(slope * rect.min, slope * rect.max);
    return toScreen[3].w + nearest.x + nearest.y > 0 && FromScreen(bounds.center()) &&
           glm::all(glm::lessThan(bounds.min, window.max + margin)) &&
           glm::all(glm::greaterThan(bounds.max, window.min - margin));
}

bool Placement::Contains(const Vec2& screenPoint) const {
    const std::optional<Vec2> local = FromScreen(screenPoint);
    return local && rect.Contains(*local) && (!clip || clip->Contains(screenPoint));
}

Placement Placement::Below(const Node& child) const {
    Placement below = *this;
    below.toScreen = toScreen * LocalToParent(child, rect);
    below.rect = RectWithin(child, rect);
    // Comes last, as a Mask reads the child's own transform and rectangle to find its bounds.
    below.ModifyBy(child);
    return below;
}

void Placement::ModifyBy(const Node& node) {
    for (const auto& component : node.components()) {
        const auto* modifier = dynamic_cast<const IPlacementModifier*>(component.get());
        if (modifier != nullptr && component->enabled()) {
            modifier->Modify(*this);
        }
    }
    if (const Raycaster* raycaster = FindExact<Raycaster>(node)) {
        // Replaces the inherited value instead of combining with it, so a lower raycaster can turn
        // touching on again.
        raycast = raycaster->enabled();
    }
}

std::optional<Placement> PlacementOf(const Node& node, Placement::Purpose purpose) {
    const Canvas* canvas = FindExact<Canvas>(node);
    if (!node.activeInHierarchy() || (canvas != nullptr && !canvas->enabled())) {
        return std::nullopt;
    }
    if (canvas != nullptr && canvas->isRoot()) {
        return canvas->RootPlacement(purpose);
    }
    std::optional<Placement> above = node.parent() ? PlacementOf(*node.parent(), purpose) : std::nullopt;
    if (above && canvas != nullptr && canvas->overrideSorting) {
        // Such a canvas escapes the masks above it. The clip goes before Below, so a Mask on the
        // canvas itself still applies.
        above->clip.reset();
    }
    return above ? std::optional(above->Below(node)) : std::nullopt;
}

}  // namespace engine
