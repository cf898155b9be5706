/*
 * Turns touches into calls on the handlers of nodes. Route looks up the finger in m_fingers, where
 * Press has stored the nodes that take its press and its drag. Move and Lift keep to those nodes
 * wherever the finger goes, and Send delivers each event to the handlers on a node. Scrolling
 * keeps no state and looks for its target each time.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// How far a finger may wander before it drags, in heights of the screen.
constexpr float kDragThreshold = 0.01F;

bool Takes(const IPressHandler& handler) {
    return handler.takesPresses();
}
bool Takes(const IDragHandler& handler) {
    return handler.takesDrags();
}
bool Takes(const IScrollHandler& /*handler*/) {
    return true;
}

template <class Handler>
Handler* Listening(Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    return handler != nullptr && PointerRouter::Listens(component) && Takes(*handler) ? handler : nullptr;
}

template <class Handler>
Ref<Node> Target(Ref<Node> node) {
    const auto handles = [](const auto& component) { return Listening<Handler>(*component) != nullptr; };
    // Climbs until some component listens, and ends at null when none does or nothing was hit.
    while (node && std::ranges::none_of(node->components(), handles)) {
        node = node->parent();
    }
    return node;
}

template <class Handler, class Param, class Argument>
void Send(const Ref<Node>& node, void (Handler::*method)(Param), const Argument& argument) {
    // By index, as a handler may add components.
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        // Asked afresh for each component, so one that an earlier handler has disabled is passed
        // over unless it hears while disabled.
        if (Handler* handler = Listening<Handler>(*node->components()[i])) {
            Guarded([&] { (handler->*method)(argument); });
        }
    }
}

}  // namespace

bool PointerRouter::Listens(const Component& component) {
    const auto* handler = dynamic_cast<const IPointerHandler*>(&component);
    return handler != nullptr && (component.enabled() || handler->hearsWhileDisabled());
}

Ref<Node> PointerRouter::PressTarget(const Ref<Node>& hit) {
    return Target<IPressHandler>(hit);
}

Ref<Node> PointerRouter::DragTarget(const Ref<Node>& hit) {
    return Target<IDragHandler>(hit);
}

void PointerRouter::Route(const Touch& touch, const Ref<Node>& hit) {
    const auto finger = std::ranges::find(m_fingers, touch.finger, [](const Finger& f) { return f.event.finger; });
    const bool isDown = finger != m_fingers.end();
    switch (touch.phase) {
        case Touch::Phase::Press:
            if (isDown) {
                // A second press without a release first ends the old gesture, so that its down
                // still gets an up. The null hit means no click.
                Lift(*finger, nullptr);
                m_fingers.erase(finger);
            }
            Press(touch, hit);
            break;
        case Touch::Phase::Move:
            // Moves and releases of a finger that is not held are ignored, as happens after a
            // Cancel until it presses again.
            if (isDown) {
                Move(*finger, touch.position);
            }
            break;
        case Touch::Phase::Release:
            if (isDown) {
                // The last stretch counts as movement too, and can even begin a drag, before the
                // finger lifts.
                Move(*finger, touch.position);
                Lift(*finger, hit);
                m_fingers.erase(finger);
            }
            break;
        case Touch::Phase::Cancel:
            // The list is emptied before any handler runs, and the loop goes over the fingers
            // taken out of it.
            for (const Finger& each : std::exchange(m_fingers, {})) {
                Lift(each, nullptr);
            }
            break;
        case Touch::Phase::Scroll:
            Send(Target<IScrollHandler>(hit), &IScrollHandler::OnScroll, touch.notches);
            break;
    }
}

void PointerRouter::Press(const Touch& touch, const Ref<Node>& hit) {
    m_fingers.push_back({{touch.finger, touch.position, touch.position}, PressTarget(hit), DragTarget(hit)});
    Send(m_fingers.back().pressed, &IPressHandler::OnPointerDown, m_fingers.back().event);
}

void PointerRouter::Move(Finger& finger, const Vec2& position) {
    PointerEvent& event = finger.event;
    // Until a drag begins, the distance is taken from the press, so small moves add up. On a
    // screen 1000 pixels high the threshold is 10: moves of 4 pixels in one direction start the
    // drag at the third, with a delta of 12.
    event.delta = position - (finger.dragging ? event.position : event.pressPosition);
    event.position = position;
    if (!finger.dragged || !finger.dragged->activeInHierarchy() || event.delta == Vec2()) {
        return;
    }
    if (!finger.dragging && glm::length(event.delta) >= kDragThreshold * Screen::height()) {
        finger.dragging = true;
        if (finger.pressed != finger.dragged) {
            // Clearing `pressed` keeps Lift from sending a second up or a click. When one node
            // takes both, its press goes on through the drag and can still end in a click.
            Send(std::exchange(finger.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
        Send(finger.dragged, &IDragHandler::OnBeginDrag, event);
    }
    if (finger.dragging) {
        Send(finger.dragged, &IDragHandler::OnDrag, event);
    }
}

/// Also reaches a node that was deactivated meanwhile, which would otherwise stay held for good.
void PointerRouter::Lift(const Finger& finger, const Ref<Node>& hit) {
    // Decided before the up is sent, since its handlers may change which node would be found. If
    // both are null this is true, but Send then does nothing.
    const bool clicked = PressTarget(hit) == finger.pressed;
    Send(finger.pressed, &IPressHandler::OnPointerUp, finger.event);
    if (clicked) {
        Send(finger.pressed, &IPressHandler::OnPointerClick, finger.event);
    }
    if (finger.dragging) {
        Send(finger.dragged, &IDragHandler::OnEndDrag, finger.event);
    }
}

}  // namespace engine
