#pragma once

#include "engine/prelude.h"
#include "engine/ui/group.h"

/// A step that fades a group in and thins the fog, and at its next run does the opposite.
class VehicleSwitcherAnimation final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Group> canvasGroup;
    bool sync = true;     ///< The step waits for the fade.
    bool active = false;  ///< Shown, or on its way there.

    static void Describe(engine::TypeBuilder<VehicleSwitcherAnimation>& type);

private:
    void OnEnabled() override;
    engine::Routine Process() override;
    void Apply(float fading);

    float m_fading = 0;
    float m_initFogDensity = 0;
};

/// Plays the clip on its node each time it is enabled, and then deactivates the node.
class AnimationDisabler final : public engine::Component {
private:
    void OnEnabled() override;
    engine::Routine Disable();
};
