#pragma once

#include "engine/core/math.h"

namespace engine {

/// What a finger or the mouse did, in screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the last drag event, or for the first one since the press.
};

/// A component that makes its node's rectangle touchable; it needs no graphic. A gesture goes to the nearest node, from
/// the one touched upwards, that has a handler of its kind, and there to every such handler.
class IPointerHandler {
public:
    virtual bool hearsWhileDisabled() const { return false; }

protected:
    ~IPointerHandler() = default;
};

/// Every down is followed by an up: when the finger lifts, wherever it is, or when a drag of another node takes over.
class IPressHandler : public virtual IPointerHandler {
public:
    virtual bool takesPresses() const { return true; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

    /// After the up, if the finger lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~IPressHandler() = default;
};

/// A drag begins once the finger has moved a few pixels from its press.
class IDragHandler : public virtual IPointerHandler {
public:
    virtual bool takesDrags() const { return true; }

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler : public virtual IPointerHandler {
public:
    /// Away from the user is positive.
    virtual void OnScroll(float notches) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace engine
