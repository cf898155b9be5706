/*
 * Describes one group of surfaces that share an axis, an angle limit and a choice of main and
 * mixed control.
 */
#pragma once

#include "presentation/effects/control_surfaces.h"
#include "presentation/effects/visible_effect.h"

/// Deflects control surfaces by the torque that it is given.
class WingsMechanization final : public VorunGames::FXControllers::VisibleEffect {
public:
    using MechanizationType = VorunGames::FXControllers::MechanizationType;

    // Aerodynamics overwrites this every frame for the wings it lists.
    engine::Vec3 torque;
    std::vector<engine::Ref<engine::Node>> mechanizationElements;
    MechanizationType main = MechanizationType::none;
    MechanizationType mix = MechanizationType::none;
    engine::Vec3 rotationAxis = engine::kRight;
    float maxAttackAngle = 30;

    static void Describe(engine::TypeBuilder<WingsMechanization>& type);

    void OnDefaults() { MatchVisibility(); }

private:
    void OnCreated() override;
    void OnFrame() override;

    // The rest pose, one rotation for each entry of mechanizationElements.
    std::vector<engine::Quat> m_initialRotations;
};
