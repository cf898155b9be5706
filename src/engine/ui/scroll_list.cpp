/*
 * Collects drags as they come and applies them once a frame in OnLateFrame, where the content's
 * own y position serves as the scroll offset. While a finger holds the list its speed is measured;
 * otherwise that speed, or the wheel's, carries the content on and fades. Both paths end in
 * ScrollTo, which keeps the offset in range and sets the thumb.
 */
#include "engine/ui/scroll_list.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/execution_order.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

constexpr float kFriction = 6;  ///< The glide loses this much of its speed in a second.
constexpr float kNotchDistance = 70;
constexpr float kFlickResponse = 20;

}  // namespace

void ScrollList::Describe(TypeBuilder<ScrollList>& type) {
    type.ExecutionOrder(order::kScrollLists).Field("content", &ScrollList::content).Field("thumb", &ScrollList::thumb);
}

void ScrollList::OnDrag(const PointerEvent& event) {
    if (const std::optional<Placement> placement = PlacementOf(node())) {
        // Both ends are converted, so the difference is in the list's own units whatever its
        // scale.
        const std::optional<Vec2> from = placement->FromScreen(event.position - event.delta);
        const std::optional<Vec2> to = placement->FromScreen(event.position);
        m_dragged += from && to ? to->y - from->y : 0;
    }
}

void ScrollList::OnScroll(float notches) {
    // A speed v that fades by exp(-6t) covers v / 6 in all, so the 420 added here moves the
    // content about 70 units a notch.
    m_speed -= notches * kNotchDistance * kFriction;
}

void ScrollList::CheckContent() {
    if (!content) {
        Fail("a ScrollList needs its content");
    }
}

void ScrollList::OnLateFrame() {
    const float seconds = Clock::Delta();
    float step = std::exchange(m_dragged, 0);
    // A frame of no length takes the other branch, which avoids the division and still applies the
    // drag.
    if (m_held && seconds > 0) {
        // Blending evens out jerky input: at 60 frames a second the newest sample weighs a third.
        m_speed = Lerp(m_speed, step / seconds, kFlickResponse * seconds);
    } else {
        step += m_speed * seconds;
        m_speed = std::abs(m_speed) > 1 ? m_speed * std::exp(-kFriction * seconds) : 0;
    }
    ScrollTo(content->position().y + step);
}

void ScrollList::OnDisabled() {
    m_held = false;
    m_speed = 0;
}

void ScrollList::ScrollTo(float offset) {
    const float inView = RectOf(node()).size().y;
    const float length = std::max(content->rect().size().y, inView);
    // For a content of 1000 and a view of 300 the offset stays in 0..700. The length is at least
    // the view, so the upper limit is never negative.
    const float allowed = Clamp(offset, 0, length - inView);
    if (allowed != offset) {
        m_speed = 0;
    }
    const Vec2 position(content->position().x, allowed);
    if (position != content->position()) {
        content->SetPosition(position);
    }
    if (thumb && length > 0) {
        // Offset 200 of that content gives 0.2 and 0.5, hence anchors from 0.5 to 0.8, as y runs
        // upwards. When all is in view both are 0 and the thumb spans nothing.
        PlaceThumb(allowed / length, length > inView ? (allowed + inView) / length : 0);
    }
}

void ScrollList::PlaceThumb(float from, float to) const {
    thumb->anchorMin.y = 1 - to;
    thumb->anchorMax.y = 1 - from;
}

}  // namespace engine
