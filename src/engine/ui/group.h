#pragma once

#include "engine/ui/placement.h"

namespace engine {

/// Fades or locks its node and everything below it. The three settings are independent of each other.
class Group final : public Component, public IPlacementModifier {
public:
    float alpha = 1;
    bool interactable = true;  ///< Whether buttons, toggles and drop-downs answer.
    bool blocksInput = true;   ///< When false, pointers go through to what lies behind.

    static void Describe(TypeBuilder<Group>& type);

    void Modify(Placement& placement) const override;
};

/// Cuts off what lies outside its node's rectangle, for drawing and touching alike.
class Mask final : public Component, public IPlacementModifier {
public:
    void Modify(Placement& placement) const override;
};

}  // namespace engine
