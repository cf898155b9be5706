/*
 * Passes fading, locking and clipping down to the nodes below by narrowing the Placement that they
 * inherit.
 */
#include "engine/ui/group.h"

namespace engine {

void Group::Describe(TypeBuilder<Group>& type) {
    type.Field("alpha", &Group::alpha)
        .Field("interactable", &Group::interactable)
        .Field("blocksInput", &Group::blocksInput);
}

void Group::Modify(Placement& placement) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    placement.tint.a *= Clamp01(alpha);
    placement.interactable &= interactable;
    placement.blocksInput &= blocksInput;
}

void Mask::Modify(Placement& placement) const {
    const Rect own = placement.ScreenBounds();
    const Rect outer = placement.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // Rectangles that do not meet give an empty clip at `min`, not an inverted one.
    placement.clip = Rect{min, glm::max(min, glm::min(own.max, outer.max))};
}

}  // namespace engine
