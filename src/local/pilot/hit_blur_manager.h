#pragma once

#include "engine/core/curve.h"
#include "local/hull/hull.h"

/// Blurs the screen for a moment after each hit on the player.
class HitBlurManager final : public engine::Component {
public:
    engine::Ref<Hull> player;
    engine::Curve valueChanging;  ///< The blur by the time that is left. Its last key says how long that is at first.

    static void Describe(engine::TypeBuilder<HitBlurManager>& type);

private:
    void OnEnabled() override { ClearBlur(); }
    void OnStarted() override;
    void OnDisabled() override { ClearBlur(); }

    void OnHit();
    engine::Routine Blur();
    static void ClearBlur();
};
