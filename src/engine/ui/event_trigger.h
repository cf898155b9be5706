/*
 * Passes pointer callbacks on to signals that authored content can bind, and tells from those
 * bindings which kinds of event it takes.
 */
#pragma once

#include "engine/content/type_builder.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Runs authored bindings on pointer events. It takes presses, or drags, only if it has bindings for them.
class EventTrigger final : public Component, public IPressHandler, public IDragHandler {
public:
    Signal<PointerEvent> pointerDown;
    Signal<PointerEvent> pointerUp;
    Signal<PointerEvent> pointerClick;
    Signal<PointerEvent> beginDrag;
    Signal<PointerEvent> drag;
    Signal<PointerEvent> endDrag;

    // Registers the signals under the names by which content refers to them.
    static void Describe(TypeBuilder<EventTrigger>& type) {
        type.Field("pointerDown", &EventTrigger::pointerDown)
            .Field("pointerUp", &EventTrigger::pointerUp)
            .Field("pointerClick", &EventTrigger::pointerClick)
            .Field("beginDrag", &EventTrigger::beginDrag)
            .Field("drag", &EventTrigger::drag)
            .Field("endDrag", &EventTrigger::endDrag);
    }

    // One binding is enough for the whole group: with only pointerClick bound it takes presses but
    // not drags, and pointerDown and pointerUp are then invoked with no bindings.
    bool takesPresses() const override { return IsBound(pointerDown) || IsBound(pointerUp) || IsBound(pointerClick); }
    bool takesDrags() const override { return IsBound(beginDrag) || IsBound(drag) || IsBound(endDrag); }

    // The event is handed on unchanged, and none of these handlers keeps any state between calls.
    void OnPointerDown(const PointerEvent& event) override { pointerDown.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { pointerUp.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { pointerClick.Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { beginDrag.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { drag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { endDrag.Invoke(event); }

private:
    // Reads the list at each call and caches nothing, so the answer follows the signal's present
    // bindings.
    static bool IsBound(const Signal<PointerEvent>& signal) { return !signal.bindings().empty(); }
};

}  // namespace engine
