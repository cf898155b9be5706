#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Follows each finger from its press to its release, and tells the handlers concerned.
class PointerRouter {
public:
    /// `hit` is the topmost touchable node at the touch, if any. A move or a cancel does not need it.
    void Route(const Touch& touch, const Ref<Node>& hit);

    /// The nodes that a press, and a drag, beginning on `hit` would go to.
    static Ref<Node> PressTarget(const Ref<Node>& hit);
    static Ref<Node> DragTarget(const Ref<Node>& hit);

    /// Whether `component` is a pointer handler that is listening.
    static bool Listens(const Component& component);

private:
    struct Finger {
        PointerEvent event;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool dragging = false;
    };

    void Press(const Touch& touch, const Ref<Node>& hit);
    static void Move(Finger& finger, const Vec2& position);
    static void Lift(const Finger& finger, const Ref<Node>& hit);

    std::vector<Finger> m_fingers;
};

}  // namespace engine
