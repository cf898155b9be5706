/*
 * Places children one after another along an axis, 0 for a row and 1 for a column. Arrange has
 * Measure collect the children and their total length, settles the layout's own length, then walks
 * an edge from child to child. Measuring can arrange nested layouts first, so lengths settle from
 * the inside out.
 */
#include "engine/ui/layout.h"

#include "engine/scene/execution_order.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace engine {

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.ExecutionOrder(order::kLayouts)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding)
        .Field("align", &Layout::align)
        .Field("stretch", &Layout::stretch)
        .Field("share", &Layout::share)
        .Field("fit", &Layout::fit);
}

void Layout::Arrange() {
    Vec2 room = RectOf(node()).size() - 2.0F * padding;
    const float needed = Measure(room);
    if (RectTransform* own = FindExact<RectTransform>(node()); fit && own != nullptr) {
        // Adding the difference keeps the padding: with room for 100 and a need of 130, the
        // rectangle grows by 30.
        own->size[m_axis] += needed - room[m_axis];
        room[m_axis] = needed;
    }

    const int across = 1 - m_axis;
    const float direction = m_axis == 0 ? 1 : -1;
    // Shared items were measured as 0, so `needed` holds only the gaps. Three children in 100 with
    // a spacing of 5 need 10, and each gets 30.
    const float extra = share && !m_items.empty() ? (room[m_axis] - needed) / std::ssize(m_items) : 0;
    const float spare = share ? 0 : room[m_axis] - needed;
    // A row starts at its left end and a column at its top. With room 100, needed 60 and align
    // 0.5, a row starts at 20 and a column at 80, going down to 20.
    float edge = spare * align[m_axis] + (m_axis == 0 ? 0 : room[m_axis] - spare);
    for (const Item& item : m_items) {
        RectTransform& child = *item.rect;
        const float length = item.length + extra;
        if (share) {
            child.size[m_axis] = length;
        }
        // A text that has no length of its own is a point, which it is aligned about.
        const Text* text = child.size[m_axis] == 0 ? FindExact<Text>(child.node()) : nullptr;
        const float pivot = text != nullptr ? text->alignment()[m_axis] : child.pivot[m_axis];

        Vec2 position;
        // The smaller end is the child's left or bottom. In a column, an edge of 80 and a length
        // of 30 give 50, and a pivot of 0.5 puts the position at 65.
        position[m_axis] = std::min(edge, edge + direction * length) + length * pivot;
        position[across] =
            (room[across] - child.size[across]) * align[across] + child.size[across] * child.pivot[across];
        child.SetAnchor({});
        if (child.position() != position + padding) {
            child.SetPosition(position + padding);
        }
        edge += direction * (length + spacing);
    }
}

float Layout::Measure(const Vec2& room) {
    m_items.clear();
    float needed = 0;
    for (const auto& child : node().ownedChildren()) {
        RectTransform* rect = child->activeSelf() ? FindExact<RectTransform>(*child) : nullptr;
        if (rect == nullptr) {
            continue;
        }
        if (stretch) {
            // Set before LengthOf, because a nested layout arranges itself within this thickness.
            rect->size[1 - m_axis] = room[1 - m_axis];
        }
        needed += m_items.empty() ? 0 : spacing;
        needed += m_items.emplace_back(Item{rect, share ? 0 : LengthOf(*rect)}).length;
    }
    return needed;
}

float Layout::LengthOf(const RectTransform& child) const {
    Layout* inner = FindExact<Row>(child.node());
    inner = inner != nullptr ? inner : FindExact<Column>(child.node());
    // A nested layout that fits its children is arranged now, so that its length is this frame's
    // when it is read below.
    if (inner != nullptr && inner->fit && inner->enabled()) {
        inner->Arrange();
    }
    const Text* text = child.size[m_axis] == 0 ? FindExact<Text>(child.node()) : nullptr;
    return text != nullptr ? text->PreferredSize()[m_axis] : child.size[m_axis];
}

}  // namespace engine
