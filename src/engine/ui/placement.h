#pragma once

#include <optional>

#include "engine/content/type_builder.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// Where a node of a canvas is on the screen, and what it inherits from the nodes above. It is worked out only when
/// something is drawn or touched, and is stored nowhere, so nothing can be out of date.
struct Placement {
    enum class Purpose { Drawing, Touching };

    Purpose purpose = Purpose::Touching;
    Mat4 toScreen{1};       ///< From the node's own units to screen pixels, once divided by w.
    Rect rect;              ///< In the node's own units.
    float canvasScale = 1;  ///< Pixels to a unit, leaving out the scales of nodes.
    Color tint;
    std::optional<Rect> clip;  ///< In screen pixels.
    bool raycast = false;
    bool blocksInput = true;
    bool interactable = true;

    Vec2 ToScreen(const Vec2& point) const;

    /// Nothing when the node is seen edge on, or lies behind the camera.
    std::optional<Vec2> FromScreen(const Vec2& point) const;

    /// The box around the rectangle on the screen.
    Rect ScreenBounds() const;

    /// Whether some of the rectangle is unmasked on the screen, or at most `margin` pixels from there.
    bool IsInView(float margin) const;

    bool Contains(const Vec2& screenPoint) const;

    /// The placement of `child`, a child of the node that this is of.
    Placement Below(const Node& child) const;

    /// Applies the modifiers on `node`.
    void ModifyBy(const Node& node);
};

/// A component that changes how its node and everything below it is drawn or touched, while it is enabled.
class IPlacementModifier {
public:
    virtual void Modify(Placement& placement) const = 0;

protected:
    ~IPlacementModifier() = default;
};

/// Nothing unless the node is active and on a canvas that is shown.
std::optional<Placement> PlacementOf(const Node& node, Placement::Purpose purpose = Placement::Purpose::Touching);

/// The component of exactly this class on `node`, or null: several times cheaper than a look-up by base class.
template <class T>
T* FindExact(const Node& node) {
    const TypeInfo* wanted = &TypeOf<T>();
    for (const auto& component : node.components()) {
        if (component->type() == wanted) {
            return static_cast<T*>(component.get());
        }
    }
    return nullptr;
}

}  // namespace engine
