#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "local/flight/navigation.h"

/// Makes the combatant under one of the markers below its node the player's target.
class MarkerCatcher final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::RectTransform> pointer;  ///< The circle that catches. It shares its origin with the markers.
    engine::Ref<Navigation> navigation;
    bool blockNearestSelection = false;  ///< Each run as a step flips it. It has no effect.

    static void Describe(engine::TypeBuilder<MarkerCatcher>& type);

    /// Takes the nearest marker within the pointer. Without one there is no target.
    void Catch() { navigation->target = CombatantNear(pointer->position()); }
    /// The same for a tap, as if the pointer lay under the finger; but one that catches nothing changes nothing.
    void CatchTapped(const engine::PointerEvent& event);
    void Break() { navigation->target = {}; }

private:
    engine::Routine Process() override;
    engine::Ref<engine::Node> CombatantNear(const engine::Vec2& point) const;
};
