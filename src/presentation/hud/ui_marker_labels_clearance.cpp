#include "presentation/hud/ui_marker_labels_clearance.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "foundation/execution_order.h"

namespace VorunGames::UI {

using engine::Node;
using engine::Placement;
using engine::Rect;
using engine::Vec2;

namespace {

std::optional<Placement> DrawnPlacement(const Node& node) {
    return PlacementOf(node, Placement::Purpose::Drawing);
}

/// The box of a label on the screen, or nothing when it shows no text.
std::optional<Rect> LabelBox(const Node& label) {
    const engine::Text* text = engine::FindExact<engine::Text>(label);
    const std::optional<Placement> placement = text ? DrawnPlacement(label) : std::nullopt;
    if (!placement || !text->enabled() || text->text().empty()) {
        return std::nullopt;
    }
    const Vec2 centre = placement->ToScreen(placement->rect.center());
    const Vec2 half = text->PreferredSize() * placement->canvasScale * 0.5F;
    return Rect{centre - half, centre + half};
}

/// The box of all the labels below `holder`, or nothing when none shows.
std::optional<Rect> LabelsBox(const Node& holder) {
    std::optional<Rect> all;
    for (const auto& label : holder.ownedChildren()) {
        if (const std::optional<Rect> box = LabelBox(*label)) {
            all = all ? Rect{glm::min(all->min, box->min), glm::max(all->max, box->max)} : *box;
        }
    }
    return all;
}

/// How far the span [low, high] must go, up when `direction` is 1 and down when it is -1, to leave [from, to].
float OutOf(float low, float high, float from, float to, float direction) {
    if (high <= from || low >= to) {
        return 0;
    }
    return direction > 0 ? to - low : from - high;
}

/// Half the disc's chord at a distance `off` from its centre; 0 beyond its edge.
float HalfChord(float radius, float off) {
    return off < radius ? std::sqrt(radius * radius - off * off) : 0;
}

}  // namespace

Vec2 ClearOfDisc(const Rect& box, const Vec2& centre, float radius, float away, float side) {
    // The disc is widest across from the box's nearest edge, and the box must pass that width.
    const float rise = std::max({box.min.y - centre.y, centre.y - box.max.y, 0.0F});
    const float reach = std::max({box.min.x - centre.x, centre.x - box.max.x, 0.0F});
    const float wide = HalfChord(radius, rise);
    const float tall = HalfChord(radius, reach);
    const float across = OutOf(box.min.x, box.max.x, centre.x - wide, centre.x + wide, side);
    const float along = OutOf(box.min.y, box.max.y, centre.y - tall, centre.y + tall, away);
    if (across == 0 || along == 0) {
        return Vec2(0);
    }
    return std::abs(along) <= std::abs(across) ? Vec2(0, along) : Vec2(across, 0);
}

void UIMarkerLabelsClearance::Describe(engine::TypeBuilder<UIMarkerLabelsClearance>& type) {
    // The markers and the sight have been placed for this frame.
    type.ExecutionOrder(Order::kAfterAnchors)
        .Field("sight", &UIMarkerLabelsClearance::sight)
        .Field("labels", &UIMarkerLabelsClearance::labels)
        .Field("margin", &UIMarkerLabelsClearance::margin);
}

void UIMarkerLabelsClearance::OnLateFrame() {
    const std::optional<Placement> placement = sight ? DrawnPlacement(*sight) : std::nullopt;
    Ring ring;
    if (placement) {
        const Rect bounds = placement->ScreenBounds();
        ring = {bounds.center(), bounds.width() * 0.5F + margin * placement->canvasScale,
                std::clamp(placement->tint.a, 0.0F, 1.0F)};
    }
    for (const auto& marker : node().ownedChildren()) {
        if (marker->activeInHierarchy()) {
            Clear(*marker, ring);
        }
    }
}

void UIMarkerLabelsClearance::Clear(Node& marker, const Ring& ring) {
    const std::optional<Placement> markerPlacement = DrawnPlacement(marker);
    if (!markerPlacement) {
        return;
    }
    const Vec2 centre = markerPlacement->ToScreen(markerPlacement->rect.center());
    const engine::Ref<Node> key(&marker);
    const auto known = m_sides.find(key);
    float side = known != m_sides.end() ? known->second : 0;
    if (side == 0 || std::abs(centre.x - ring.centre.x) > ring.radius * 0.25F) {
        side = centre.x < ring.centre.x ? -1.0F : 1.0F;
    }
    bool moved = false;
    for (const std::string& path : labels) {
        const engine::Ref<Node> holder = marker.FindChild(path);
        const std::optional<Placement> placement = holder ? DrawnPlacement(*holder) : std::nullopt;
        if (!placement) {
            continue;
        }
        // Where the labels would be if this had not moved them.
        const float pixelsPerUnit = placement->canvasScale;
        const Vec2 shifted = Vec2(holder->localPosition()) * pixelsPerUnit;
        Vec2 shift(0);
        if (const std::optional<Rect> box = LabelsBox(*holder); box && ring.visibility > 0) {
            const Rect rest{box->min - shifted, box->max - shifted};
            const float away = rest.center().y < centre.y ? -1.0F : 1.0F;
            shift = ClearOfDisc(rest, ring.centre, ring.radius, away, side) * ring.visibility;
        }
        moved = moved || shift != Vec2(0);
        holder->SetLocalPosition({shift / pixelsPerUnit, 0});
    }
    if (moved) {
        m_sides.insert_or_assign(key, side);
    } else if (known != m_sides.end()) {
        m_sides.erase(known);
    }
}

}  // namespace VorunGames::UI
